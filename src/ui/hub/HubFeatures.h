#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace cardora {

class DisplayObject;
struct LoginSuccData;
struct SuperLottoVO;
struct TableUserData;
struct UserCardRequest;

/// What the hub asks of the features, which it cannot name. Each feature fills in its lines in
/// `app/PopUpList.cpp`; an event whose line is empty does nothing.
struct HubFeatures {
    /// The cards of the player's own seat, of another seat, and of a player away from the table.
    Callback<Ref<TableUserData>> showSelfUserInfo;
    Callback<Ref<TableUserData>> showOtherUserInfo;
    Callback<UserCardRequest> showCommonUserInfo;

    /// The details of an item, by its id.
    Callback<int> showInviteCardInfo;
    Callback<> showMatchCountDialog;

    Callback<Ref<SuperLottoVO>> showLottoReward;
    /// Asks for an unclaimed win, if the table just entered takes part in the lottery.
    Callback<Ref<LoginSuccData>> claimLottoReward;

    /// The reward animation with its message, and the number of finished tasks that wait to be claimed.
    Callback<QString> showTaskReward;
    int (*finishedTask)() = nullptr;

    Callback<> showTutoriaOffer;
    Callback<> showTutoriaReward;
    /// Makes the tutorial's view, starts it and returns it.
    Ref<DisplayObject> (*startTutoria)() = nullptr;
};

} // namespace cardora
