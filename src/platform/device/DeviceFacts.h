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
    /// Made from the id of a phone that CARDORA_DEVICE_ID names, and otherwise none, so that the game makes a
    /// random one and keeps it: a guest's account goes by it, and nobody else can work it out.
    QString macAddress;

    /// A variable that is unset or makes no sense gives the default phone's fact.
    [[nodiscard]] static DeviceFacts fromEnvironment();
};

} // namespace cardora
