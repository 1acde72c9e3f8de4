#include "app/Registrations.h"
#include "features/table/relief/UserCrash.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/hub/UIControl.h"

namespace cardora {

namespace {

void registerHubFeatures([[maybe_unused]] HubFeatures& hub) {
    // TODO(join): hub.showCommonUserInfo with CommonUserInfoPage
    // TODO(join): hub.showInviteCardInfo with InviteCardInfoPage
    // TODO(join): hub.showMatchCountDialog with MatchCountDialog
    // TODO(players): hub.showSelfUserInfo with SelfUserInfoPopUp, hub.showOtherUserInfo with UserInfoPopUp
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
