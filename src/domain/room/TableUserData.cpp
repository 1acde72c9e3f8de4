/*
 * Tells the logged-in user's seat from the others and builds a card from the user record, both
 * working from `userData()`, which may be null.
 */
#include "domain/room/TableUserData.h"

#include "framework/model/UserData.h"

namespace cardora {

namespace {
constexpr int BOTTOM_SEAT = 4;
}

bool TableUserData::isSelf() const {
    const auto user = userData();
    // Without a user there is no uid to compare, so seat 4 stands in.
    return user ? uid == user->uid() : seatId == BOTTOM_SEAT;
}

Ref<TableUserData> TableUserData::ofOwnRecord() {
    const auto user = userData();
    const auto card = make<TableUserData>();
    // The caller gets a blank card, not null: its uid is still `NOBODY`.
    if (!user)
        return card;
    card->uid = user->uid();
    card->totalChips = user->money();
    card->exp = user->get("experience").toInt();
    card->vip = user->get("vip").toInt();
    card->name = user->nick();
    card->gender = user->get("sex").toString();
    card->photoUrl = user->get("s_picture").toString();
    card->winRound = user->get("win").toInt();
    card->loseRound = user->get("lose").toInt();
    card->homeTown = user->get("hometownname").toString();
    card->giftId = user->get("user_gift").toInt();
    return card;
}

} // namespace cardora
