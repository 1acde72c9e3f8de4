/*
 * Connects the hub's feature functions to the pop-ups that carry them out, so that code calling
 * the hub needs no include of those pop-up classes. CardoraGame::initialize calls registerPopUps
 * last, after theme, fonts and screens are in place.
 */
#include "app/Registrations.h"
#include "domain/games/SuperLottoRules.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/players/cards/CommonUserInfoPage.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/players/cards/UserInfoPopUp.h"
#include "features/table/relief/UserCrash.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "ui/hints/NewerTipManager.h"
#include "ui/hub/KeptPopUp.h"
#include "ui/hub/UIControl.h"
#include "ui/popups/InviteCardInfoPage.h"
#include "ui/popups/MatchCountDialog.h"

namespace cardora {

namespace {

// The lambdas capture nothing and fetch their pop-up when called, so registering them builds no
// window.
void registerHubFeatures(HubFeatures& hub) {
    hub.showCommonUserInfo = [](const UserCardRequest& request) {
        const auto card = keptPopUp<CommonUserInfoPage>();
        card->setParentScreen(request.parent);
        card->show(QString::number(request.uid));
    };
    hub.showInviteCardInfo = [](int productId) {
        const auto page = keptPopUp<InviteCardInfoPage>();
        page->setData(productId);
        page->show();
    };
    hub.showMatchCountDialog = [] { keptPopUp<MatchCountDialog>()->open(); };
    // The seat is dereferenced here and in showOtherUserInfo, so callers must pass one that is not
    // null.
    hub.showSelfUserInfo = [](const Ref<TableUserData>& seat) {
        keptPopUp<SelfUserInfoPopUp>()->show(*seat);
    };
    hub.showOtherUserInfo = [](const Ref<TableUserData>& seat) { keptPopUp<UserInfoPopUp>()->show(*seat); };
    hub.showLottoReward = [](const Ref<SuperLottoVO>& prize) { keptPopUp<LottoRewardPopUp>()->show(prize); };
    // A null table or one that fails the lotto check is passed over silently, before the pop-up is
    // fetched.
    hub.claimLottoReward = [](const Ref<LoginSuccData>& table) {
        if (table && SuperLottoRules::checkEnabled(*table))
            keptPopUp<LottoRewardPopUp>()->autoReward();
    };
    hub.finishedTask = &TaskReporter::finishedTask;
    // Made anew for each reward instead of fetched through keptPopUp, so a second reward does not
    // change the message of the first.
    hub.showTaskReward = [](const QString& message) {
        const auto rain = make<TaskRewardAnimation>();
        rain->setMessage(message);
        rain->show();
    };
    hub.showTutoriaOffer = [] { keptPopUp<StartTutoriaPopup>()->showStartTutoriaPopup(); };
    hub.showTutoriaReward = [] { keptPopUp<StartTutoriaPopup>()->showReceiveRewordPopup(); };
    // Gives the caller the new tutorial to hold, or null when startTutoria reports that it did not
    // start; in that case the local reference to it is dropped on return.
    hub.startTutoria = []() -> Ref<DisplayObject> {
        const auto tutorial = make<TutoriaOfNovice>();
        return tutorial->startTutoria() ? tutorial : nullptr;
    };
}

} // namespace

// The hub's functions are assigned after UIControl is initialized, and before the tips and the
// UserCrash watch are started.
void registerPopUps() {
    UIControl::instance().initialize();
    registerHubFeatures(UIControl::instance().features);
    NewerTipManager::instance().initialize();
    UserCrash::startWatching();
}

} // namespace cardora
