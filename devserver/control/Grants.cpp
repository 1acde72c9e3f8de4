/*
 * Credits an account with goods or brings its balances to wanted figures, in both cases by calls
 * on the world's ledger. Granting adds what it is given, while holding works out the difference
 * between the wanted and the present figure and settles that. A ledger call that returns false
 * turns into a `std::logic_error`, and the steps after it do not run.
 */
#include "devserver/control/Grants.h"

#include "devserver/world/World.h"

#include <stdexcept>

namespace cardora::devserver {

namespace {

OwnedGift owned(const World& world, const HeldGift& gift) {
    // Being won takes precedence over the giver: a won gift is marked achieved even when `from`
    // names someone. For the rest, an empty `from` is what tells a bought gift from a presented
    // one.
    const char* type = gift.isWon            ? OwnedGift::ACHIEVED
                       : gift.from.isEmpty() ? OwnedGift::BOUGHT
                                             : OwnedGift::PRESENTED;
    // Turns a span into a moment: with the clock at 1000, 60 gives 1060 and -60 gives 940, which
    // is already past. Zero must stay zero, or a gift meant to last would expire at once.
    const qint64 expire = gift.expiresIn == 0 ? 0 : world.calendar.unixTime() + gift.expiresIn;
    return {gift.id, gift.from, type, expire};
}

/// A grant that the ledger refuses is a mistake of the test that asked for it.
void requireGranted(bool granted) {
    if (!granted)
        throw std::logic_error("the ledger refused a grant");
}

} // namespace

void grant(World& world, Account& account, const Goods& goods) {
    for (const auto& [kind, count] : goods.props)
        requireGranted(world.settleGoods(account, World::Good::Prop, count, kind, World::Party::House));
    requireGranted(world.settleGoods(account, World::Good::Gold, goods.gold, 0, World::Party::House));
    requireGranted(
        world.settleGoods(account, World::Good::Ticket, goods.scratchTickets, 0, World::Party::House));
    for (const HeldGift& gift : goods.gifts)
        requireGranted(world.giveGift(account, owned(world, gift), World::Party::House));
    for (const Mail& letter : goods.letters)
        deliverMail(world, account, letter);
}

void hold(World& world, Account& account, const Holding& holding) {
    if (holding.bank) {
        // Chips for the bank come in through the hand, and go out the same way.
        const Chips change = *holding.bank - account.bank();
        // With 500 in the bank and 800 wanted, 300 is granted to the hand and then moved on. The
        // grant must come first, so that the hand has the chips to move.
        if (change > 0 && !(world.changeMoney(account, change, World::Party::House, World::Tell::Nobody) &&
                            world.moveToBank(account, change)))
            throw std::logic_error("the bank's chips could not be granted");
        // Here the change is negative: with 200 wanted of 500, -300 is moved, which brings 300
        // back to the hand, and the hand is then charged 300. It ends as it began.
        if (change < 0 &&
            !(world.moveToBank(account, change) && world.chargeMoney(account, -change, World::Tell::Nobody)))
            throw std::logic_error("the bank's chips could not be taken");
    }
    // An absent figure counts as held without a ledger call, and `&&` stops at the first refusal.
    // Each difference is wanted minus present, so 30 gold wanted with 50 held settles -20.
    const bool held =
        (!holding.chips ||
         world.settleMoney(account, *holding.chips - account.money(), World::Party::House)) &&
        (!holding.gold || world.settleGoods(account, World::Good::Gold, *holding.gold - account.gold(), 0,
                                            World::Party::House)) &&
        (!holding.points || world.settleGoods(account, World::Good::Points,
                                              *holding.points - account.points(), 0, World::Party::House));
    if (!held)
        throw std::logic_error("an account cannot hold less than nothing");
    for (const auto& [kind, count] : holding.props) {
        if (!world.settleGoods(account, World::Good::Prop, count - account.prop(kind), kind,
                               World::Party::House))
            throw std::logic_error("an account cannot hold less than no props");
    }
}

} // namespace cardora::devserver
