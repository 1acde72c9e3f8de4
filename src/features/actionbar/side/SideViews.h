#pragma once

#include "domain/room/Seats.h"
#include "platform/core/Timeout.h"

#include <QtGlobal>

namespace cardora {

class ActionBar;
class BarControls;
struct UserStandUpData;

/// What the action bar offers a player who cannot act: a seat, a new buy-in, showing the cards, or advice.
class SideViews : public Owner {
public:
    SideViews(ActionBar& bar, BarControls& controls);

    void offerSeat();
    void offerBuyInAgain();
    void offerToShowCards();
    void showTips();
    void setRoomInfo(int tableId, qint64 smallBlind);

    void cancelBuyInAgain();

private:
    void buyInAgain();
    void userStandUp(const Ref<UserStandUpData>& standUp);
    void retakeSeat();
    void showSelfHandCard();

    ActionBar& _bar;
    BarControls& _controls;
    int _oldSeatId = Seats::NONE;
    Timeout _buyInAgainTimeout;
};

} // namespace cardora
