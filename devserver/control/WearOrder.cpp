/*
 * Reads who is to wear a picture and the picture's address, then writes that address into one
 * account or into those of the current player's friends. The words are checked when parsed, but
 * whether the accounts exist shows only when the order is applied.
 */
#include "devserver/control/WearOrder.h"

#include "devserver/StandIn.h"

#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr QLatin1String WORD{"wear"};
constexpr QLatin1String FRIENDS{"friends"};
constexpr QLatin1String FORM{"the form is wear UID ADDRESS or wear friends ADDRESS, as in \"wear friends "
                             "http://127.0.0.2:8600/a.png\""};

[[noreturn]] void refuseWords(const QString& words, const QString& why) {
    throw std::invalid_argument(QString("\"%1\": %2").arg(words, why).toStdString());
}

Account& accountOf(World& world, Uid uid) {
    Account* account = world.account(uid);
    if (!account)
        throw std::invalid_argument(QString("no account has the uid %1").arg(uid).toStdString());
    return *account;
}

} // namespace

bool WearOrder::isOne(const QString& words) {
    return words.simplified().section(' ', 0, 0) == WORD;
}

WearOrder WearOrder::parse(const QString& words) {
    const QStringList parts = words.simplified().split(' ');
    // The words are split at spaces, so an address that holds a space makes a fourth part and is
    // refused.
    if (parts.size() != 3 || parts[0] != WORD || parts[2].isEmpty())
        refuseWords(words, FORM);
    WearOrder order{.picture = parts[2]};
    // The order can go back as it is, since `wearer` starts out as `Friends`.
    if (parts[1] == FRIENDS)
        return order;
    bool isNumber = false;
    order.wearer = parts[1].toInt(&isNumber);
    if (!isNumber)
        refuseWords(words, FORM);
    return order;
}

void WearOrder::apply(StandIn& standIn) const {
    World& world = standIn.world();
    if (const Uid* uid = std::get_if<Uid>(&wearer)) {
        accountOf(world, *uid).picture = picture;
        return;
    }
    // Only the friends' form needs a login; an order with a uid has returned above.
    if (!world.player)
        throw std::invalid_argument("nobody has logged in, so nobody has friends");
    for (const Uid friendUid : world.player->friends)
        accountOf(world, friendUid).picture = picture;
}

} // namespace cardora::devserver
