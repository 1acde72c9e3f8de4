/*
 * Builds the tool bar from right to left, with a badge on the mail button and a repeating glint on
 * the shop. Mail, friends and shop act through the framework's events, while the two drop-down
 * buttons only report their position on the bar, for a listener to open the page. The badge
 * depends on both the unread count in the model and a flag per user in the cookies.
 */
#include "features/lobby/buttons/ToolsButtonGroup.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/social/FriendList.h"
#include "domain/store/StoreRequest.h"
#include "features/lobby/buttons/GameButtonGroup.h"
#include "features/lobby/buttons/IconButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Image.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/VXAnimation.h"
#include "util/Questions.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double RIGHT_MARGIN = 24;
constexpr double GAP = 30;
constexpr double BADGE_SCALE = 0.5;
/// As a share of the badge's height.
constexpr double BADGE_RAISE = 0.2;

constexpr QPointF GLINT_POSITION{7, 5};
constexpr int GLINT_FPS = 8;
constexpr auto GLINT_DELAY = 500ms;
constexpr auto GLINT_CYCLE = 4s;

void openShop() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

void openMailbox() {
    AnalysisUtil::onEvent(AnalysisEventIds::MAIN_MENU_MSG);
    context().dispatchEventWith(CommandEventNames::MESSAGE_POP_UP_OPENED);
}

// Facebook login or Android is enough on its own, but the zh_Hans locale rules invites out in both
// cases.
bool offersInvites() {
    const bool hasSocialLogin =
        model().getData(ModelKeys::SUPPORTED_LOGIN_TYPE).contains(LoginTypes::LOGIN_TYPE_FACEBOOK);
    return (hasSocialLogin || runtimeInfo().isAndroid()) && Localization::currentLocaleId() != "zh_Hans";
}

void playNowToFindFriends() {
    AnalysisUtil::onEvent(AnalysisEventIds::MAIN_PAGE_PLAY_NOW);
    GameButtonGroup::playNow();
}

void openFriends() {
    AnalysisUtil::onEvent(AnalysisEventIds::MAIN_MENU_FRIEND);
    context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
    // The popup opens when there is something to show or to do in it: invites, or a friend list
    // that is not known to be empty. Otherwise the player is asked whether to join a table
    // instead, and confirming leads to playNowToFindFriends.
    if (offersInvites() || !FriendList::isKnownEmpty())
        return context().dispatchEventWith(CommandEventNames::OPEN_FRIEND_POP_UP);
    askToConfirm({.message = Localization::getText("FRIEND.FRIEND_POPUP_NO_FRIEND_TIPS"),
                  .confirm = Localization::getText("FRIEND.FRIEND_POPUP_JOIN_ROOM_TIPS"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 &playNowToFindFriends);
}

} // namespace

ToolsButtonGroup::ToolsButtonGroup() : _glintCycle(GLINT_CYCLE, {this, &ToolsButtonGroup::playEff}) {
    const auto list = addDropDownButton("main_btnList_btn_icon", TRIGGERED_BTNLIST);
    const auto mail = addIconButton(*this, "main_email_btn_icon", &openMailbox, PressFeedback::Glow);
    const auto friends = addIconButton(*this, "main_friends_icon", &openFriends, PressFeedback::Glow);
    const auto games = addDropDownButton("main_game_btn_icon", TRIGGERED_GAME);
    const auto shop = addIconButton(*this, "main_shop_btn_icon", &openShop);

    double right = layoutRight(layoutScale(RIGHT_MARGIN));
    // The list runs from the right edge to the left, so shop ends up leftmost. At scale 1 and with
    // the layout's right edge at 1000, a list button 80 wide gets x = 1000 - 24 - 80 = 896, and
    // the mail button's right edge is 896 - 30 = 866.
    for (const auto& button : {list, mail, friends, games, shop}) {
        button->setX(qRound(right - button->width()));
        right = button->x() - layoutScale(GAP);
    }
    addBadge(*mail);
    _shopGlint = make<VXAnimation>("2001", "shop", shop.get(), layoutScale(GLINT_POSITION));
}

Ref<VXButton> ToolsButtonGroup::addDropDownButton(const QString& picture, Event<double> event) {
    const auto button = addIconButton(*this, picture, {}, PressFeedback::Glow);
    // The centre is read when the button is triggered, not here, because the constructor places
    // the buttons after they are made. The button holds this callback itself, so a plain reference
    // to it is enough.
    const auto report = [this, event, &button = *button] {
        dispatchEventWith(event, button.bounds().center().x());
    };
    button->triggered.add({this, report});
    return button;
}

void ToolsButtonGroup::addBadge(VXButton& mail) {
    _badge = mail.add<Image>("activity_home_num_background");
    _badge->setScale(BADGE_SCALE);
    // Flush with the button's right edge, with a fifth of the badge above its top: a height of 40
    // gives y = -8.
    _badge->setPosition(mail.width() - _badge->width(), -_badge->height() * BADGE_RAISE);
    _badge->setVisible(false);

    // Two ways lead to a hidden badge: this event, and a count for which onMailboxLoaded finds
    // nothing to announce.
    const Callback<> hideBadge{this, [this] { _badge->setVisible(false); }};
    context().addEventListener(CommandEventNames::MESSAGE_RED_POINT_ICON, hideBadge);
    model().watchData(ModelKeys::LATEST_NOT_READED_NUMBER, {this, &ToolsButtonGroup::onMailboxLoaded}, false);
}

// The login's end empties the count, and the badge goes with it.
void ToolsButtonGroup::onMailboxLoaded(int unread) {
    const auto user = userData();
    // Without a user there is no uid to build the cookie key from, so this check must stay ahead
    // of the lookup.
    if (!user || unread <= 0)
        return _badge->setVisible(false);
    const QString hasNewMail = CookieKeys::forUser(CookieKeys::RECORD_MESSAGE_READ_STATUS, user->uid());
    // Unread mail alone does not show the badge; the user's flag must be set as well.
    _badge->setVisible(unread > 0 && cookieService().readBoolean(hasNewMail));
    // Showing the badge uses up the flag. With 3 unread and the flag set, the badge appears and
    // the flag is cleared; if the count then changes to 4 and nothing has set the flag again, the
    // badge is hidden.
    if (_badge->isVisible())
        cookieService().writeBoolean(hasNewMail, false);
}

void ToolsButtonGroup::creatEffAni() {
    // The first glint is played here, as the timer brings the next one only after a full
    // GLINT_CYCLE.
    playEff();
    _glintCycle.restart();
}

// Plays the glint once and is also the timer's callback; calling it directly does not start the
// repetition. The clip is stopped first so that each run begins afresh.
void ToolsButtonGroup::playEff() {
    _shopGlint->stopMC();
    _shopGlint->showMovieClip(GLINT_FPS, false, GLINT_DELAY);
}

void ToolsButtonGroup::stopEff() {
    // Stopped before the clip, so that no further tick starts it again.
    _glintCycle.stop();
    _shopGlint->stopMC();
}

} // namespace cardora
