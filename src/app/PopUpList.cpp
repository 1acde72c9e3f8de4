#include "app/Registrations.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/players/cards/UserInfoPopUp.h"
#include "features/table/relief/UserCrash.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/hub/KeptPopUp.h"
#include "ui/hub/UIControl.h"

namespace cardora {

namespace {

void registerHubFeatures(HubFeatures& hub) {
    // TODO(join): hub.showCommonUserInfo with CommonUserInfoPage
    // TODO(join): hub.showInviteCardInfo with InviteCardInfoPage
    // TODO(join): hub.showMatchCountDialog with MatchCountDialog
    hub.showSelfUserInfo = [](const Ref<TableUserData>& seat) {
        keptPopUp<SelfUserInfoPopUp>()->show(*seat);
    };
    hub.showOtherUserInfo = [](const Ref<TableUserData>& seat) { keptPopUp<UserInfoPopUp>()->show(*seat); };
    // TODO(lotto): hub.showLottoReward and hub.claimLottoReward with LottoRewardPopUp
    // TODO(activity): hub.showTaskReward with TaskRewardAnimation, hub.finishedTask with TaskReporter
    // TODO(tutorial): hub.showTutoriaOffer, hub.showTutoriaReward and hub.startTutoria
}

} // namespace

void registerPopUps() {
    UIControl::instance().initialize();
    registerHubFeatures(UIControl::instance().features);
    NewerTipManager::instance().initialize();
    UserCrash::startWatching();
}

} // namespace cardora
