#include "app/Registrations.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/hub/UIControl.h"

namespace cardora {

namespace {

void registerHubFeatures([[maybe_unused]] HubFeatures& hub) {
    // TODO(join): hub.showCommonUserInfo with CommonUserInfoPage
    // TODO(join): hub.showInviteCardInfo with InviteCardInfoPage
    // TODO(join): hub.showMatchCountDialog with MatchCountDialog
    // TODO(table): make the one UserCrash, which watches the model from here on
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
}

} // namespace cardora
