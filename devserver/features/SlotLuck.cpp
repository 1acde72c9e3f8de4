/*
 * Works out the day's lucky cards from the day number alone, so the pay table and the win check
 * agree without storing them. A winning line that holds them all puts a reward in the account's
 * awaited map and tells the player. The chips move only when the client claims the reward with the
 * time text from that message, which may be on a later day.
 */
#include "devserver/features/SlotLuck.h"

#include "devserver/base/Keeper.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int LUCKY_SLOT_REWARD = 0x200A;
constexpr int NO_LUCKY_REWARD = 1;
constexpr int VALUES = ACE - DEUCE + 1;
/// Steps through the values from day to day, so that each day's three differ from the day before's.
constexpr int DAILY_STRIDE = 5;
// With thirteen values and three cards this is 13 / 3 + 1 = 5: offsets 0, 5 and 10, which never
// coincide within a day.
constexpr int CARD_SPACING = VALUES / SlotLuck::CARDS + 1;

QString hexadecimal(int value) {
    return QString::number(value, 16);
}

/// The lucky reward that the account was told of at that time, paid once.
Value claimLuckyReward(const Call& call) {
    auto& awaited = call.account.state.get<SlotLuck>().awaited;
    const auto found = awaited.find(call.form.text("winTime"));
    if (found == awaited.end())
        return result(NO_LUCKY_REWARD);
    // Copied before the erase, which invalidates the iterator; once the entry is gone, a repeated
    // claim is refused.
    const Chips reward = found->second;
    awaited.erase(found);
    call.world.changeMoney(call.account, reward, World::Party::House, World::Tell::Client);
    return result(0).set("money", reward);
}

} // namespace

void keep(Keeper& keeper, SlotLuck& luck) {
    keeper("awaited", luck.awaited);
}

QString SlotLuck::cardsOf(long long day) {
    QString cards;
    for (int card = 0; card < CARDS; ++card)
        cards += hexadecimal(DEUCE + int((day * DAILY_STRIDE + card * CARD_SPACING) % VALUES));
    return cards;
}

bool SlotLuck::holdsAll(const Cards& line, long long day) {
    // Suits don't matter, and a value must print as one hexadecimal digit to equal a single
    // character.
    return std::ranges::all_of(cardsOf(day), [&](QChar lucky) {
        return std::ranges::any_of(line, [&](Card card) { return hexadecimal(valueOf(card)) == lucky; });
    });
}

void rewardLuckyLine(World& world, Account& account, const Cards& line, Chips win) {
    if (win <= 0 || !SlotLuck::holdsAll(line, world.calendar.today()))
        return;
    auto& awaited = account.state.get<SlotLuck>().awaited;
    // A win of 1,000 leaves 4,000 to claim.
    const Chips reward = win * (SlotLuck::TIMES - 1);
    // The suffix counts the rewards still awaited: the first ends in "-0", and another in the same
    // second, with that one unclaimed, in "-1".
    const QString time = QString("%1-%2").arg(world.calendar.unixTime()).arg(awaited.size());
    awaited[time] = reward;
    world.broadcast.tell(account.uid, LUCKY_SLOT_REWARD,
                         Packet::fields()
                             .string(QString::number(account.uid))
                             .string(account.nick)
                             .string(QString::number(win))
                             .string(QString::number(reward))
                             .string(QString::number(SlotLuck::TIMES))
                             .string(time));
}

void addSlotLuck(Site& site) {
    site.operation("tiger/getLucky", [](const Call& call) {
        return result(0)
            .set("lucky", SlotLuck::cardsOf(call.world.calendar.today()))
            .set("times", SlotLuck::TIMES);
    });
    site.operation("tiger/reward", claimLuckyReward);
}

} // namespace cardora::devserver
