#pragma once

#include <QSize>
#include <QString>

namespace cardora {

/// What the phone says about itself. Each fact can be set through the environment variable named beside it.
struct DeviceFacts {
    QSize screenSize;        ///< CARDORA_SCREEN, in pixels: "1920x1080"
    QString operatingSystem; ///< CARDORA_OS
    QString language;        ///< CARDORA_LANGUAGE
    double density = 0;      ///< CARDORA_DPI, in pixels per inch
    QString id;              ///< CARDORA_DEVICE_ID
    QString name;            ///< CARDORA_DEVICE_NAME

    /// A variable that is unset or makes no sense gives the default phone's fact.
    [[nodiscard]] static DeviceFacts fromEnvironment();
};

} // namespace cardora
