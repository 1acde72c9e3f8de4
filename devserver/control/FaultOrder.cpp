#include "devserver/control/FaultOrder.h"

#include "devserver/StandIn.h"

#include <array>
#include <stdexcept>

namespace cardora::devserver {

namespace {

// One row of the grammar; `number` decides whether "=" is allowed and also words the error
// message.
struct KindName {
    FaultOrder::Kind kind;
    QLatin1String word;
    /// What the number after "=" is, or empty when it takes none.
    QLatin1String number;
};

constexpr std::array KINDS{
    KindName{FaultOrder::Kind::Stall, QLatin1String("stall"), QLatin1String("milliseconds")},
    KindName{FaultOrder::Kind::Silence, QLatin1String("silence"), QLatin1String()},
    KindName{FaultOrder::Kind::Refuse, QLatin1String("refuse"), QLatin1String("code")},
    KindName{FaultOrder::Kind::Answer, QLatin1String("answer"), QLatin1String("ret")},
    KindName{FaultOrder::Kind::Drop, QLatin1String("drop"), QLatin1String()},
    KindName{FaultOrder::Kind::Restore, QLatin1String("restore"), QLatin1String()},
};

// `overridesName` casts a word's place in this list to `Link`, so the order here must match that
// enum's values.
constexpr std::array LINKS{QLatin1String("proxy"), QLatin1String("room"), QLatin1String("broadcast"),
                           QLatin1String("slot")};

// The code of a "refuse" that gives no number.
constexpr int USUAL_REFUSAL = 500;
/// A day: a longer stall is a silence.
constexpr int LONGEST_STALL_MS = 86'400'000;
constexpr int LONGEST_LASTING_S = 86'400;
constexpr QLatin1String FORM{"the form is KIND NAME[=NUMBER] [for SECONDS], as in \"stall user/buy=8000\""};

// Never returns, which lets `kindNamed` end in it without a value.
[[noreturn]] void refuseWords(const QString& words, const QString& why) {
    throw std::invalid_argument(QString("\"%1\": %2").arg(words, why).toStdString());
}

// The match is case-sensitive, and the reference returned points into the static `KINDS` table.
const KindName& kindNamed(const QString& words, const QString& word) {
    for (const KindName& each : KINDS)
        if (word == each.word)
            return each;
    refuseWords(words, QString("no fault is called \"%1\"; %2").arg(word, FORM));
}

/// Decimal, or hexadecimal after "0x", from the lowest to the highest.
int numberIn(const QString& words, const QString& text, int highest, int lowest = 0) {
    bool isNumber = false;
    // Base 0 reads the base from the prefix, so "0x1F4" gives 500.
    const int value = text.toInt(&isNumber, 0);
    if (!isNumber || value < lowest || value > highest)
        refuseWords(words,
                    QString("\"%1\" is not a number from %2 to %3").arg(text).arg(lowest).arg(highest));
    return value;
}

/// The highest that each kind takes after "=", and the lowest.
std::pair<int, int> rangeOf(FaultOrder::Kind kind) {
    if (kind == FaultOrder::Kind::Stall)
        return {LONGEST_STALL_MS, 0};
    // Only an answer may carry a negative number.
    return {INT_MAX, kind == FaultOrder::Kind::Answer ? INT_MIN : 0};
}

/// "room:0x1004" as the overrides name it, "room 0x1004"; any other name as it stands.
QString overridesName(const QString& words, const QString& name) {
    const qsizetype colon = name.indexOf(':');
    if (colon < 0)
        return name;
    const auto link = std::ranges::find(LINKS, name.first(colon));
    if (link == LINKS.end())
        refuseWords(words, QString("\"%1\" is no link; a command is one of proxy, room, broadcast or slot, a "
                                   "colon and its number")
                               .arg(name.first(colon)));
    // The command must fit 16 bits: "0x1004" is 4100, and 65535 is the highest taken.
    const int command = numberIn(words, name.sliced(colon + 1), USHRT_MAX);
    return commandName(static_cast<Link>(link - LINKS.begin()), command);
}

} // namespace

// For example, "refuse room:0x1004=404 for 60" first loses its kind, then the trailing "for 60",
// which leaves one part. That part splits at "=" into the name, rewritten for the overrides, and
// the number 404.
FaultOrder FaultOrder::parse(const QString& words) {
    QStringList parts = words.simplified().split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        refuseWords(words, FORM);
    const KindName& kind = kindNamed(words, parts.takeFirst());
    FaultOrder order{.kind = kind.kind};
    // The time is taken off the end first, so that at most the name with its number is left to
    // count.
    if (parts.size() >= 2 && parts[parts.size() - 2] == "for") {
        order.lasting = std::chrono::seconds(numberIn(words, parts.takeLast(), LONGEST_LASTING_S));
        parts.removeLast();
    }
    // Only "restore" may stand without a name, and it then restores everything.
    if (parts.size() > 1 || (parts.isEmpty() && kind.kind != Kind::Restore))
        refuseWords(words, FORM);
    if (parts.isEmpty())
        return order;

    const QStringList nameAndNumber = parts.front().split('=');
    if (nameAndNumber.size() > 2 || nameAndNumber.front().isEmpty())
        refuseWords(words, FORM);
    order.name = overridesName(words, nameAndNumber.front());
    if (nameAndNumber.size() == 2 && kind.number.isEmpty())
        refuseWords(words, QString("\"%1\" takes no number").arg(kind.word));
    // A stall with a time may leave out its milliseconds: it holds until that time is over instead
    // of delaying by a set amount.
    const bool isHold = kind.kind == Kind::Stall && order.lasting;
    if (((kind.kind == Kind::Stall && !isHold) || kind.kind == Kind::Answer) && nameAndNumber.size() < 2)
        refuseWords(words, QString("\"%1\" names its %2 after \"=\"").arg(kind.word, kind.number));
    if (nameAndNumber.size() == 2) {
        const auto [highest, lowest] = rangeOf(kind.kind);
        order.number = numberIn(words, nameAndNumber.back(), highest, lowest);
    } else if (kind.kind == Kind::Refuse)
        order.number = USUAL_REFUSAL;
    return order;
}

// The restore scheduled for the end copies the name but only refers to `standIn`, which must still
// exist when that call runs.
void FaultOrder::apply(StandIn& standIn) const {
    if (kind == Kind::Restore) {
        if (name.isEmpty())
            standIn.restoreAll();
        else
            standIn.restore(name);
        return;
    }
    Override& fault = standIn.on(name);
    switch (kind) {
    case Kind::Stall:
        fault.delay(std::chrono::milliseconds(number));
        // With "stall user/buy=0 for 60" given at 100 seconds on the scheduler's clock, the hold
        // lasts until 160.
        if (lasting && number == 0)
            fault.holdUntil(standIn.world().scheduler.now() + *lasting);
        break;
    case Kind::Silence: fault.silence(); break;
    case Kind::Refuse: fault.refuse(number); break;
    case Kind::Answer: fault.reply(result(number)); break;
    case Kind::Drop: fault.drop(); break;
    // Already handled by the early return above.
    case Kind::Restore: break;
    }
    // Its end restores the name, as a later "restore" would.
    if (lasting)
        standIn.world().scheduler.after(*lasting, [&standIn, name = name] { standIn.restore(name); });
}

} // namespace cardora::devserver
