/*
 * Reads a recipient and pairs of goods and counts from words, and delivers one letter that carries
 * the sums. Parsing does not touch the world, so an order can be read before anybody has logged
 * in; the account is looked up when the order is applied. Bad words and a missing recipient both
 * end in `std::invalid_argument`.
 */
#include "devserver/control/MailOrder.h"

#include "devserver/StandIn.h"
#include "devserver/base/GoodsNames.h"
#include "devserver/features/Mailbox.h"

#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr QLatin1String WORD{"mail"};
constexpr QLatin1String PLAYER{"player"};
constexpr QLatin1String CHIPS{"chips"};
constexpr QLatin1String CARDS{"cards"};
constexpr QLatin1String FORM{"the form is mail UID|player GOOD COUNT..., the goods chips and cards, as in "
                             "\"mail player chips 100000 cards 1\""};
/// The letter of thanks, by its templates' ids.
constexpr char THANKS_BODY[] = "3";
constexpr char THANKS_TITLE[] = "3";
constexpr qint64 SECONDS_A_DAY = 24 * 60 * 60;

// Both places are filled by one `arg` call, so a "%2" within the quoted words is not taken for a
// place to fill.
[[noreturn]] void refuseWords(const QString& words, const QString& why) {
    throw std::invalid_argument(QString("\"%1\": %2").arg(words, why).toStdString());
}

qint64 countIn(const QString& words, const QString& figure) {
    bool isNumber = false;
    const qint64 count = figure.toLongLong(&isNumber);
    // `toLongLong` also clears the flag for a figure beyond 64 bits, so that is refused along with
    // zero, negative numbers and plain text.
    if (!isNumber || count <= 0)
        refuseWords(words, QString("%1 is no count of goods").arg(figure));
    return count;
}

Account& addressee(World& world, const std::variant<Uid, MailOrder::Player>& to) {
    if (const Uid* uid = std::get_if<Uid>(&to)) {
        if (Account* account = world.account(*uid))
            return *account;
        throw std::invalid_argument(QString("no account has the uid %1").arg(*uid).toStdString());
    }
    if (!world.player)
        throw std::invalid_argument("nobody has logged in, so there is no player to write to");
    return *world.player;
}

/// The days the account has played, as the letter thanks it for them.
qint64 daysOf(const World& world, const Account& account) {
    // Counts begun days of 24 hours from the account's creation: after 90000 s it is 90000 / 86400
    // + 1 = 2. The lower bound keeps it at 1 if the creation lies ahead of the calendar.
    return std::max<qint64>(1, (world.calendar.unixTime() - account.createdAt) / SECONDS_A_DAY + 1);
}

} // namespace

bool MailOrder::isOne(const QString& words) {
    return words.simplified().section(' ', 0, 0) == WORD;
}

MailOrder MailOrder::parse(const QString& words) {
    const QStringList parts = words.simplified().split(' ');
    // The word, the recipient and one pair make four parts, and each further pair keeps the number
    // even. The loop below relies on this when it reads `at + 1`.
    if (parts.size() < 4 || parts.size() % 2 != 0 || parts[0] != WORD)
        refuseWords(words, FORM);
    MailOrder order;
    // For "player" nothing is assigned, as `to` starts out as `Player`.
    if (parts[1] != PLAYER) {
        bool isNumber = false;
        order.to = parts[1].toInt(&isNumber);
        if (!isNumber)
            refuseWords(words, FORM);
    }
    for (qsizetype at = 2; at < parts.size(); at += 2) {
        const qint64 count = countIn(words, parts[at + 1]);
        // A good named twice adds up: "chips 100 chips 50" makes 150.
        if (parts[at] == CHIPS)
            order.chips += count;
        else if (parts[at] == CARDS)
            order.cards += int(count);
        else
            refuseWords(words, FORM);
    }
    return order;
}

void MailOrder::apply(StandIn& standIn) const {
    World& world = standIn.world();
    // Comes before the letter is built, so a missing recipient throws with nothing delivered.
    Account& account = addressee(world, to);
    Mail letter{.kind = MailKind::FROM_SYSTEM,
                .body = THANKS_BODY,
                .bodyFields = QString("<#days##%1#>").arg(daysOf(world, account)),
                .title = THANKS_TITLE};
    // A good that was not ordered gets no item at all, rather than one with a count of zero.
    if (chips > 0)
        letter.items.push_back({.name = GoodsName::CHIPS, .chips = chips, .picture = "chips"});
    if (cards > 0) {
        letter.items.push_back({.name = GoodsName::INVITATION_CARD,
                                .count = cards,
                                .prop = Prop::INVITATION_CARD,
                                .picture = "ticket"});
    }
    deliverMail(world, account, std::move(letter));
}

} // namespace cardora::devserver
