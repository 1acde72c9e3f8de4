/*
 * Connects the events of the application's bus to what appears over the screens: dialogs, tips,
 * web pages, cards and the tutorial. initialize() registers the listeners; general notices are
 * handled by the free functions here, while feature events go on through the callbacks in
 * `features`. It also closes things, one at a time through removeTopPopup() or all together
 * through removeEverythingShown(). Requests with nothing to show are mostly dropped here, before a
 * window is made.
 */
#include "ui/hub/UIControl.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/ShareCard.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/notices/WebPageRequest.h"
#include "domain/room/TableUserData.h"
#include "domain/social/Invitations.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/RuntimeInfo.h"
#include "framework/model/Model.h"
#include "framework/support/Singleton.h"
#include "platform/core/Immortal.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/cards/RoomFeedPopUp.h"
#include "ui/cards/RoomMessageNotice.h"
#include "ui/hub/FriendInvitations.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/NetWorkDialog.h"
#include "ui/tips/TopTip.h"
#include "ui/update/PromptUpdate.h"
#include "ui/web/WebView.h"
#include "util/Utils.h"
#include "util/Version.h"

#include <map>

namespace cardora {

namespace {

/// The dialogs shown that stand once for their key, with their words.
struct StandingDialog {
    // Weak, so the table does not keep a closed dialog alive; an expired one counts as not
    // standing.
    WeakRef<Dialog> dialog;
    QString message;
};

// Entries stay after their dialog closes, and the next dialog with the same key overwrites them.
std::map<QString, StandingDialog>& standingDialogs() {
    static Immortal<std::map<QString, StandingDialog>> standing;
    return *standing;
}

/// Whether the request repeats one that still stands; one of the key with other words takes its place.
bool isStanding(const DialogRequest& request) {
    // A request without a key is not compared with others, so several of its kind can be open
    // together.
    if (request.standsOnceAs.isEmpty())
        return false;
    const auto found = standingDialogs().find(request.standsOnceAs);
    const auto shown = found == standingDialogs().end() ? nullptr : found->second.dialog.lock();
    if (!shown || !shown->isOnStage())
        return false;
    // With "Table full" on the stage under some key, a second "Table full" is dropped, while
    // "Table closed" closes the first and is opened in its place.
    if (found->second.message == request.message)
        return true;
    shown->close();
    return false;
}

void openDialog(const DialogRequest& request) {
    const bool isEmpty = request.message.isEmpty() && request.title.isEmpty() && request.confirm.isEmpty() &&
                         request.cancel.isEmpty() && !request.callback;
    // Emptiness is tested first, because isStanding() can close a dialog: an empty request must
    // not take down one that stands.
    if (isEmpty || isStanding(request))
        return;
    const auto dialog = make<Dialog>(request);
    dialog->open();
    if (!request.standsOnceAs.isEmpty())
        standingDialogs()[request.standsOnceAs] = {dialog, request.message};
}

void showTopTip(const TopTipRequest& request) {
    // One of the three is enough, so a tip may consist of a picture or a button alone.
    if (!request.message.isEmpty() || request.image || request.button)
        TopTip::instance().show(request);
}

// An update is offered whether or not the player asked. `isAskedFor` decides just whether an
// up-to-date player is told so, which keeps automatic checks quiet.
void checkVersion(bool isAskedFor) {
    if (!userData())
        return;
    const int installed = getVersionNumber(runtimeInfo().getConfigText("version"));
    if (installed < getVersionNumber(userField("curVersion").toString())) {
        make<PromptUpdate>(userField("verTitle").toString(), userField("verMessage").toString(),
                           userField("updateUrl").toString())
            ->show();
    } else if (isAskedFor) {
        Utils::showTopTipById("COMMON.UPDATE_LASTEST_VERSION");
    }
}

void openWebPage(const WebPageRequest& page) {
    if (page.url.isEmpty())
        return;
    // The page's `tage` picks the device's own browser; other values open the page inside the
    // application.
    if (page.tage == WebPageRequest::SYSTEM_BROWSER)
        device().openUrl(page.url);
    else
        WebView::instance().openAndGo(page.url, 0, 0, page.full);
}

void onRoomShare(const ShareCard& card) {
    RoomFeedPopUp::instance().show(card.title, card.feedId, card.image, card.callBack);
}

void onRoomLeftBottomMessageNotice(const NoticeCard& card) {
    RoomMessageNotice::instance().show(card.title, card.image);
}

} // namespace

UIControl& UIControl::instance() {
    return Singleton::getInstance<UIControl>();
}

void UIControl::initialize() {
    listenForNotices();
    listenForFeatures();
    listenForTutorial();
    // Listens on the whole stage, because the overlay behind a pop-up is what a tap must hit to
    // dismiss it.
    stage().touched.add({this, &UIControl::touchStageHandler});
}

void UIControl::listenForNotices() {
    auto& bus = context();
    bus.addEventListener(UIEventNames::OPEN_DIALOG, &openDialog);
    bus.addEventListener(UIEventNames::OPEN_NETWORK_DIALOG, {this, &UIControl::openNetWorkDialog});
    bus.addEventListener(UIEventNames::SHOW_TOP_TIP, &showTopTip);
    bus.addEventListener(UIEventNames::SHOW_WEB_PAGE, &openWebPage);
    bus.addEventListener(UIEventNames::SHOW_FRIENDS_INVITE, &showFriendsInvite);
    bus.addEventListener(UIEventNames::REMOVE_ALL_POPUP, {this, &UIControl::removeAllPopup});
    bus.addEventListener(CommandEventNames::CHECK_VERSION, &checkVersion);
    bus.addEventListener(CommandEventNames::ROOM_FACEBOOK_SHARE, &onRoomShare);
    bus.addEventListener(CommandEventNames::ROOM_LEFT_BOTTOM_MESSAGE_NOTICE, &onRoomLeftBottomMessageNotice);
}

void UIControl::listenForFeatures() {
    auto& bus = context();
    bus.addEventListener(UIEventNames::SHOW_USER_INFO, {this, &UIControl::showUserInfo});
    bus.addEventListener(CommandEventNames::OPEN_USER_INFO_POP_UP,
                         {this, &UIControl::openCommonUserInfoPage});
    bus.addEventListener(UIEventNames::SHOW_INVITE_CARD_INFO_PAGE, {this, &UIControl::openInvitePage});
    bus.addEventListener(UIEventNames::SHOW_MATCH_COUNTS_DIALOG, {this, &UIControl::showMatchCountDialog});
    bus.addEventListener(UIEventNames::SHOW_SUPER_LOTTO_REWARD, {this, &UIControl::showSuperLottoReward});
    bus.addEventListener(UIEventNames::GET_TASK_REWARD, {this, &UIControl::taskRewardAnimation});
    model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &UIControl::loginSucc}, false);
}

void UIControl::listenForTutorial() {
    using namespace CommandEventNames;
    auto& bus = context();
    bus.addEventListener(FIRST_LODE_POP_UP_TUTORIA_DIALOG, {this, &UIControl::openTutoriaDialogHandler});
    // These three are bound straight to the tutorial flow, which holds the state between start and
    // quit; the offer above needs none and stays here.
    bus.addEventListener(USER_START_TUTORIA, {&_tutorial, &TutorialFlow::userStartTutoriaHandler});
    bus.addEventListener(USER_COMLETE_TUTORIA, {&_tutorial, &TutorialFlow::userCompleteTutoriaHandler});
    bus.addEventListener(USER_QUIT_TUTORIA_AND_CLEAN_ROOM,
                         {&_tutorial, &TutorialFlow::userQuitTutoriaHandler});
}

// Takes one step back, trying modal pop-ups before the layers under them. True means that the step
// was used up, which includes the case where the reward page blocks it and nothing closes; false
// means that there was nothing to close.
bool UIControl::removeTopPopup() {
    // The day's login rewards lie over every pop-up and end only by being collected.
    if (model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED))
        return true;
    if (const auto top = popUpManager().topModal()) {
        top->popUp->dismiss();
        return true;
    }
    return _backLayers.closeTop();
}

void UIControl::removeAllPopup() {
    while (const auto top = popUpManager().topModal()) {
        top->popUp->dismiss();
        // Dismissing alone need not take the pop-up off the manager at once, and the loop ends
        // when topModal() finds none. Removing it here makes sure that the next turn sees a
        // different one.
        popUpManager().removePopUp(top->popUp);
    }
}

// Clears all that lies over the screens, from the managed to the unmanaged: modal pop-ups get
// their dismissal first, then the remaining pop-ups go, then the back layers close by their own
// callbacks, and last come stray children of the stage.
void UIControl::removeEverythingShown() {
    removeAllPopup();
    popUpManager().removeAllPopUps();
    _backLayers.closeAll();
    // The navigator's parent holds the screens themselves and must stay. Without a navigator there
    // is no such root, and every child of the stage is removed.
    const Sprite* root =
        FrameworkGlobal::screenNavigator() ? FrameworkGlobal::screenNavigator()->parent() : nullptr;
    // Loops over a copy, since removing a child changes the stage's own list.
    for (const auto& shown : std::vector(stage().children())) {
        if (shown.get() != root)
            shown->removeFromParent();
    }
    TopTip::instance().dropButtonTips();
}

void UIControl::touchStageHandler(const Touch& touch) {
    if (_touchHelper.check(touch, stage()) != TouchHelper::CLICK)
        return;
    // The touch must have landed on the overlay itself; a tap on the pop-up's content has another
    // target and leaves it open. Just the topmost pop-up is considered, so one tap closes one.
    if (const auto top = popUpManager().topModal(); top && top->overlay.get() == touch.target)
        top->popUp->dismiss();
}

void UIControl::openNetWorkDialog(const NetworkDialogRequest& request) {
    // While one network dialog is open, further requests are dropped, even with different content.
    // The reference is weak, so a dialog that is gone does not block the next.
    if (const auto last = _netWorkDialog.lock(); last && last->isOpen())
        return;
    const auto dialog = make<NetWorkDialog>(request);
    _netWorkDialog = dialog;
    dialog->open();
}

void UIControl::showUserInfo(const Ref<TableUserData>& seat) const {
    // The parentheses choose the callback first and then call it with the seat, so the player's
    // own seat and another's open different cards.
    if (seat)
        (seat->isSelf() ? features.showSelfUserInfo : features.showOtherUserInfo)(seat);
}

void UIControl::openCommonUserInfoPage(const UserCardRequest& request) const {
    // An id of 0 stands for no player and opens nothing.
    if (request.uid != 0)
        features.showCommonUserInfo(request);
}

void UIControl::openInvitePage(int itemId) const {
    // As with the player's id above, 0 means that there is no item.
    if (itemId != 0)
        features.showInviteCardInfo(itemId);
}

void UIControl::showMatchCountDialog() const {
    features.showMatchCountDialog();
}

void UIControl::showSuperLottoReward(const Ref<SuperLottoVO>& win) const {
    features.showLottoReward(win);
}

void UIControl::openTutoriaDialogHandler() const {
    features.showTutoriaOffer();
}

void UIControl::taskRewardAnimation(const QString& message) const {
    // `finishedTask` is a plain function pointer, unlike the callbacks, and must be tested before
    // the call. The task being rewarded is taken off the count: with 3 waiting, 2 is stored.
    if (features.finishedTask)
        model().setData(ModelKeys::CURRENRT_FINISHED_TASK, features.finishedTask() - 1);
    features.showTaskReward(message);
}

void UIControl::loginSucc(const Ref<LoginSuccData>& snapshot) const {
    // The watched value can be null, and a claim needs a logged-in player, so both are checked
    // before the feature is asked.
    if (snapshot && userData())
        features.claimLottoReward(snapshot);
}

} // namespace cardora
