#include "devserver/control/Grants.h"

#include "devserver/features/GiftBox.h"
#include "devserver/features/TicketState.h"

#include <stdexcept>

namespace cardora::devserver {

namespace {

OwnedGift owned(const World& world, const HeldGift& gift) {
    const char* type = gift.isWon            ? OwnedGift::ACHIEVED
                       : gift.from.isEmpty() ? OwnedGift::BOUGHT
                                             : OwnedGift::PRESENTED;
    const qint64 expire = gift.expiresIn == 0 ? 0 : world.calendar.unixTime() + gift.expiresIn;
    return {gift.id, gift.from, type, expire};
}

} // namespace

void grant(World& world, Account& account, const Goods& goods) {
    for (const auto& [kind, count] : goods.props)
        world.changeGoods(account, World::Good::Prop, count, kind);
    if (goods.gold != 0)
        world.changeGoods(account, World::Good::Gold, goods.gold);
    account.state.get<TicketState>().change(world.enter(account, World::Good::Ticket, goods.scratchTickets));
    for (const HeldGift& gift : goods.gifts)
        giftBoxOf(account).add(owned(world, gift), world.enter(account, World::Good::Gift, 1, gift.id));
    for (const Mail& letter : goods.letters)
        deliverMail(world, account, letter);
}

void hold(World& world, Account& account, const Holding& holding) {
    if (holding.bank) {
        // Chips for the bank come in through the hand, and go out the same way.
        const Chips change = *holding.bank - account.bank();
        if (change > 0 && !(world.moveMoney(account, change) && world.moveToBank(account, change)))
            throw std::logic_error("the bank's chips could not be granted");
        if (change < 0 && !(world.moveToBank(account, change) && world.moveMoney(account, change)))
            throw std::logic_error("the bank's chips could not be taken");
    }
    const bool held =
        (!holding.chips || world.moveMoney(account, *holding.chips - account.money())) &&
        (!holding.gold || world.changeGoods(account, World::Good::Gold, *holding.gold - account.gold())) &&
        (!holding.points ||
         world.changeGoods(account, World::Good::Points, *holding.points - account.points()));
    if (!held)
        throw std::logic_error("an account cannot hold less than nothing");
    for (const auto& [kind, count] : holding.props) {
        if (!world.changeGoods(account, World::Good::Prop, count - account.prop(kind), kind))
            throw std::logic_error("an account cannot hold less than no props");
    }
}

} // namespace cardora::devserver
