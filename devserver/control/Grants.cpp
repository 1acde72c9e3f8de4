#include "devserver/control/Grants.h"

#include "devserver/features/GiftBox.h"
#include "devserver/features/TicketState.h"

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

} // namespace cardora::devserver
