/*
 * Works out the landscape stage size and the design scale from the screen, and answers questions
 * about the system and the configuration from the texts it was given.
 */
#include "framework/RuntimeInfo.h"

#include "framework/support/Singleton.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {
// Screens at least this wide for their height fit the design by height, narrower ones by width.
constexpr double WIDE_SCREEN_RATIO = 1.7;
} // namespace

RuntimeInfo& RuntimeInfo::instance() {
    return Singleton::getInstance<RuntimeInfo>();
}

// The stage size must be set before the scale, and the configuration before the frame rate,
// because each is read back through the members. A 1920 × 1080 screen has a ratio of 1.78 and
// scales by 1080 / 720 = 1.5; 1024 × 768 has 1.33 and scales by 1024 / 1280 = 0.8.
void RuntimeInfo::initialize(QSizeF screenSize, const QString& os, Xml config) {
    _stageSize = screenSize.width() < screenSize.height() ? screenSize.transposed() : screenSize;
    _layoutScale = stageWidth() / stageHeight() < WIDE_SCREEN_RATIO ? stageWidth() / DESIGN_SIZE.width()
                                                                    : stageHeight() / DESIGN_SIZE.height();
    _os = os;
    _config = std::move(config);
    _frameRate = Value(getConfigText("frameRate")).toInt();
}

bool RuntimeInfo::isAndroid() const {
    return _os.contains(u"AND") || _os.contains(u"Linux");
}

bool RuntimeInfo::isIOS() const {
    return _os.contains(u"iPhone") || _os.contains(u"iPad") || _os.contains(u"iPod");
}

bool RuntimeInfo::isIos7() const {
    // Also true for later versions. An empty version converts to 0 and gives false.
    return versionNumber().section('.', 0, 0).toInt() >= 7;
}

QString RuntimeInfo::versionNumber() const {
    const QString family = _os.section(' ', 0, 0);
    // Takes the third word: "iPhone OS 7.1" gives "7.1".
    return family == u"iPhone" || family == u"iPad" ? _os.section(' ', 2, 2) : QString();
}

QString RuntimeInfo::device() const {
    if (isAndroid()) {
        const QString variant = getConfigText("android_ver");
        if (variant.isEmpty())
            return "android";
        return variant == u"2" ? "android_java" : variant;
    }
    if (isIOS())
        return _os.contains(u"iPad") ? "ipad" : "iphone";
    return {};
}

QString RuntimeInfo::getConfigText(QAnyStringView key) const {
    QString text;
    // Several elements of the same name have their texts joined without a separator.
    for (const Xml& element : _config.children(key))
        text += element.text();
    return text;
}

} // namespace cardora
