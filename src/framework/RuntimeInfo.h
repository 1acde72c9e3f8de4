#pragma once

#include "framework/Layout.h"
#include "platform/core/Xml.h"

namespace cardora {

/// The facts of the running device, and the edition's `game-config.xml`.
/// Until it is initialised it describes the design surface, with no configuration.
class RuntimeInfo {
public:
    static constexpr QSizeF DESIGN_SIZE{1280, 720};

    static RuntimeInfo& instance();

    /// The screen may be given either way up. Without a configuration every setting reads as empty.
    void initialize(QSizeF screenSize, const QString& os, Xml config);

    [[nodiscard]] double stageWidth() const { return _stageSize.width(); }
    [[nodiscard]] double stageHeight() const { return _stageSize.height(); }
    [[nodiscard]] QSizeF stageSize() const { return _stageSize; }

    /// Screen pixels to one design pixel.
    [[nodiscard]] double layoutScale() const { return _layoutScale; }

    [[nodiscard]] const QString& os() const { return _os; }
    [[nodiscard]] bool isAndroid() const;
    [[nodiscard]] bool isIOS() const;
    [[nodiscard]] bool isIos7() const;

    /// The iOS version; empty elsewhere.
    [[nodiscard]] QString versionNumber() const;

    /// The word by which the servers know this kind of client.
    [[nodiscard]] QString device() const;

    /// Whether purely decorative effects play.
    [[nodiscard]] bool playEff() const { return !isAndroid(); }

    /// The configured rate; 0 when there is none.
    [[nodiscard]] int frameRate() const { return _frameRate; }

    [[nodiscard]] QString getConfigText(QAnyStringView key) const;

    /// Every element of that name at the top of the configuration, in order; none without a configuration.
    [[nodiscard]] std::vector<Xml> getConfigXML(QAnyStringView elementName) const {
        return _config.children(elementName);
    }

private:
    QSizeF _stageSize = DESIGN_SIZE;
    double _layoutScale = 1;
    QString _os;
    Xml _config;
    int _frameRate = 0;
};

[[nodiscard]] inline RuntimeInfo& runtimeInfo() {
    return RuntimeInfo::instance();
}

} // namespace cardora
