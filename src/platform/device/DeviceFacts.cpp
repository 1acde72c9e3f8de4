#include "platform/device/DeviceFacts.h"

#include "platform/core/Digest.h"

#include <QSysInfo>

namespace cardora {

namespace {

constexpr QSize DEFAULT_SCREEN{1280, 720};
constexpr int SHORTEST_SIDE = 200;
constexpr int LONGEST_SIDE = 8192;
constexpr double DEFAULT_DENSITY = 240;
constexpr int ID_LENGTH = 16;
constexpr int MAC_BYTES = 6;

QString setting(const char* variable, const QString& fallback) {
    const auto text = qEnvironmentVariable(variable);
    return text.isEmpty() ? fallback : text;
}

bool isScreenSide(int pixels) {
    return pixels >= SHORTEST_SIDE && pixels <= LONGEST_SIDE;
}

QSize parseScreen(const QString& text) {
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    return isScreenSide(size.width()) && isScreenSide(size.height()) ? size : DEFAULT_SCREEN;
}

double parseDensity(const QString& text) {
    const double density = text.toDouble();
    return density > 0 ? density : DEFAULT_DENSITY;
}

// The same on every start, without giving the machine's own identifier away.
QString idOfThisMachine() {
    return md5("cardora " + QSysInfo::machineUniqueId() + QSysInfo::machineHostName()).left(ID_LENGTH);
}

QString macAddressOf(const QString& namedId) {
    if (namedId.isEmpty())
        return {};
    return QByteArray::fromHex(md5("mac " + namedId).toLatin1()).left(MAC_BYTES).toHex(':');
}

} // namespace

DeviceFacts DeviceFacts::fromEnvironment() {
    const QString namedId = qEnvironmentVariable("CARDORA_DEVICE_ID");
    return {
        .screenSize = parseScreen(qEnvironmentVariable("CARDORA_SCREEN")),
        .operatingSystem = setting("CARDORA_OS", "Linux 4.14.116"),
        .language = setting("CARDORA_LANGUAGE", "vi"),
        .density = parseDensity(qEnvironmentVariable("CARDORA_DPI")),
        .id = namedId.isEmpty() ? idOfThisMachine() : namedId,
        .name = setting("CARDORA_DEVICE_NAME", "Desktop"),
        .macAddress = macAddressOf(namedId),
    };
}

} // namespace cardora
