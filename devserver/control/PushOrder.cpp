#include "devserver/control/PushOrder.h"

#include "devserver/StandIn.h"

#include <QProcess>

#include <array>
#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr QLatin1String WORD{"push"};
constexpr QLatin1String FORM{"the form is push LINK COMMAND FIELD..., as in \"push room 0x7106 i64:-40\""};
// A name's place here is cast to a `Link` in `linkNamed`, so the order must match the values of
// that enum.
constexpr std::array LINK_NAMES{QLatin1String("proxy"), QLatin1String("room"), QLatin1String("broadcast"),
                                QLatin1String("slot")};

struct Width {
    QLatin1String prefix;
    int bytes;
};

constexpr std::array WIDTHS{Width{QLatin1String("i8:"), 1}, Width{QLatin1String("i16:"), 2},
                            Width{QLatin1String("i32:"), 4}, Width{QLatin1String("i64:"), 8}};
constexpr QLatin1String TEXT{"s:"};
constexpr QLatin1String BYTES{"hex:"};

[[noreturn]] void refuseWords(const QString& words, const QString& why) {
    throw std::invalid_argument(QString("\"%1\": %2").arg(words, why).toStdString());
}

Link linkNamed(const QString& words, const QString& name) {
    const auto link = std::ranges::find(LINK_NAMES, name);
    if (link == LINK_NAMES.end())
        refuseWords(words, QString("\"%1\" is no link; one of proxy, room, broadcast or slot").arg(name));
    return static_cast<Link>(link - LINK_NAMES.begin());
}

qint64 numberIn(const QString& words, const QString& text) {
    bool isNumber = false;
    // Base 0 lets the prefix choose the base, as in C: "0x10" is 16, "10" is ten and "010" is 8.
    const qint64 value = text.toLongLong(&isNumber, 0);
    if (!isNumber)
        refuseWords(words, QString("\"%1\" is not a number").arg(text));
    return value;
}

int commandIn(const QString& words, const QString& text) {
    const qint64 command = numberIn(words, text);
    // The check is made on the 64-bit value, before it is narrowed: 0xFFFF is the last number
    // accepted, and 0x10000 is refused.
    if (command < 0 || command > USHRT_MAX)
        refuseWords(words, QString("\"%1\" is no command number").arg(text));
    return static_cast<int>(command);
}

void addInteger(Packet& packet, int bytes, qint64 value) {
    switch (bytes) {
    case 1: packet.i8(value); break;
    case 2: packet.i16(value); break;
    case 4: packet.i32(value); break;
    default: packet.i64(value); break;
    }
}

void addField(Packet& packet, const QString& words, const QString& field) {
    for (const Width& width : WIDTHS) {
        if (field.startsWith(width.prefix))
            return addInteger(packet, width.bytes, numberIn(words, field.sliced(width.prefix.size())));
    }
    if (field.startsWith(TEXT)) {
        packet.string(field.sliced(TEXT.size()));
        return;
    }
    // Without the "hex:" prefix the whole field is taken, just to have something to convert; the
    // condition below refuses it in any case.
    const QByteArray hex = field.sliced(field.startsWith(BYTES) ? BYTES.size() : 0).toLatin1();
    const auto bytes = QByteArray::fromHex(hex);
    // `fromHex` skips characters that are not hex digits, so the bytes are turned back and
    // compared. "fff" comes back as "0fff" and is refused, as is anything with a stray letter,
    // while capital digits pass.
    if (!field.startsWith(BYTES) || bytes.toHex() != hex.toLower())
        refuseWords(words, QString("\"%1\" is no field; i8:, i16:, i32: or i64: and a number, s: and a text, "
                                   "or hex: and bytes")
                               .arg(field));
    packet.append(Packet(0, bytes));
}

} // namespace

bool PushOrder::isOne(const QString& words) {
    return words.simplified().section(' ', 0, 0) == WORD;
}

PushOrder PushOrder::parse(const QString& words) {
    // Splits as a command line does, so a quoted text with spaces stays in one part, and `s:""`
    // arrives as "s:", an empty text.
    QStringList parts = QProcess::splitCommand(words);
    // The size is checked before anything is taken, so that the three `takeFirst` calls each find
    // a part. A packet without fields is allowed.
    if (parts.size() < 3 || parts.takeFirst() != WORD)
        refuseWords(words, FORM);
    PushOrder order{.link = linkNamed(words, parts.takeFirst())};
    order.packet = Packet(commandIn(words, parts.takeFirst()));
    for (const QString& field : parts)
        addField(order.packet, words, field);
    return order;
}

void PushOrder::apply(StandIn& standIn) const {
    standIn.push(link, packet);
}

} // namespace cardora::devserver
