/*
 * Lays out the lobby and runs its traffic: arrivals, departures, touches, keys and requests to log
 * out. The first completed transition to the page plays an entrance, which ends by starting the
 * decorations; later ones start them directly, and leaving the stage stops them. The drop-downs
 * and the user's details are pages over the lobby, and the handlers hide the others before they
 * show one. Returns from a table also lead to the review of that visit, returns from a hall just
 * hide the pages.
 */
#include "features/lobby/MainPageScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/RoomInfo.h"
#include "features/lobby/MainPageScenery.h"
#include "features/lobby/TableVisit.h"
#include "features/lobby/banner/ActivityList.h"
#include "features/lobby/banner/RecommendActPage.h"
#include "features/lobby/buttons/GameButtonGroup.h"
#include "features/lobby/buttons/ToolsButtonGroup.h"
#include "features/lobby/dropdowns/BtnListPopUpPage.h"
#include "features/lobby/dropdowns/GameListPopUpPage.h"
#include "features/lobby/ranking/UserRanking.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/entry/PluginCallbacks.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Check.h"
#include "platform/widgets/ScreenNavigator.h"
#include "protocol/CommonFunction.h"
#include "ui/hub/UIControl.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr int MAIN_PAGE_ID = 0;

constexpr double TOOL_BAR_TOP = 20;
constexpr double TOOL_BAR_HEIGHT = 60;
constexpr QSizeF USER_BAR{1028, 172};
constexpr double USER_BAR_SHIFT = 10;
constexpr double GAME_BUTTONS_MARGIN = 30;
constexpr double LOGO_SHIFT = -80;
constexpr double LOGO_ABOVE_USER_BAR = 20;
/// In the top left corner, clear of the ranking strip.
constexpr QPointF BANNER_CENTER{UserRanking::SIZE.width() + RecommendActPage::SIZE.width() / 2,
                                RecommendActPage::SIZE.height() / 2};

/// In screen pixels, whatever the layout scale.
constexpr double SWIPE_DISTANCE = 100;

constexpr auto LOGO_DELAY = 0.5s;
constexpr auto LOGO_FADE = 0.5s;
constexpr auto RETURN_TO_TABLE_DELAY = 0.5s;

// An object counts as within itself. The walk goes up through the parents and ends where there is
// none.
bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* each = &object; each; each = each->parent()) {
        if (each == &ancestor)
            return true;
    }
    return false;
}

bool isMainPageActive() {
    return FrameworkGlobal::activeScreenID() == ScreenNames::MAIN_PAGE;
}

} // namespace

std::vector<ShownPicture> MainPageScreen::picturesOnArrival() {
    const Ref<Texture> userBar = assets().getTexture(UserInfoGroup::PLATE_PICTURE);
    return {{room().picture, room().shown}, {userBar, userBar->size().toSize()}};
}

const MainPageScenery::Room& MainPageScreen::room() {
    // MainPageScenery::room crops a new texture at each call. Keeping the first one makes the
    // picture named by picturesOnArrival the same that initialize later hands to the scenery.
    if (!_room)
        _room = MainPageScenery::room();
    return *_room;
}

void MainPageScreen::initialize() {
    // The scenery is added first so that the rest lies above it, and it must exist before
    // addUserBar, which passes it to the details page.
    _scenery = add<MainPageScenery>(room());
    _logo = add<Image>("main_logo");
    // The logo's lower edge stays 192 layout units above the bottom: 172 for the user bar and 20
    // of clearance. The negative shift moves it left of the centre.
    _logo->setPosition(layoutCenter(layoutScale(LOGO_SHIFT), stageWidth(), _logo->width()),
                       layoutBottom(layoutScale(USER_BAR.height() + LOGO_ABOVE_USER_BAR) + _logo->height()));
    addRankingStrip();
    addToolBar();
    addUserBar();
    _gameButtons = add<GameButtonGroup>(*this);
    _gameButtons->setX(layoutRight(layoutScale(GameButtonGroup::WIDTH + GAME_BUTTONS_MARGIN)));
    addBanner();
    touched.add({this, &MainPageScreen::onTouch});
    listenForComingsAndGoings();
}

void MainPageScreen::addRankingStrip() {
    _ranking = add<UserRanking>();
    _ranking->setY(layoutCenter(0, stageHeight(), layoutScale(UserRanking::SIZE.height())));
    // Hidden until its own entrance; onTransitionCompleted takes this state as the sign that the
    // entrance is still due.
    _ranking->setVisible(false);
    _ranking->touched.add({this, &MainPageScreen::onRankingTouch});
}

void MainPageScreen::addToolBar() {
    _gameList = make<GameListPopUpPage>(*this);
    _buttonList = make<BtnListPopUpPage>(*this);

    _toolBar = add<ToolsButtonGroup>();
    _toolBar->setY(layoutScale(TOOL_BAR_TOP));
    // The event carries the x of the button's centre, under which the page is placed. Both buttons
    // share one handler with the two pages swapped.
    _toolBar->addEventListener(ToolsButtonGroup::TRIGGERED_GAME,
                               {this, [this](double x) { toggleDropDown(*_gameList, *_buttonList, x); }});
    _toolBar->addEventListener(ToolsButtonGroup::TRIGGERED_BTNLIST,
                               {this, [this](double x) { toggleDropDown(*_buttonList, *_gameList, x); }});
}

void MainPageScreen::addUserBar() {
    const auto bar = add<UserInfoGroup>();
    bar->setSize(layoutScale(USER_BAR));
    bar->setPosition(layoutCenter(layoutScale(USER_BAR_SHIFT), stageWidth(), bar->width()),
                     layoutBottom(bar->height()));
    bar->addEventListener(UserInfoGroup::CHANGE, {this, &MainPageScreen::onPhotoToggled});
    _userDetails = make<UserDetailsPage>(*this, *_scenery);
}

void MainPageScreen::addBanner() {
    add<RecommendActPage>()->setPosition(layoutScale(BANNER_CENTER));
    // Tied to the stage and not to initialize, so the list is requested again whenever the page
    // comes back.
    addedToStage.add(&requestActivityList);
}

void MainPageScreen::listenForComingsAndGoings() {
    using namespace ScreenNavEventNames;
    for (const Event<> event : {GAME_ROOM_2_MAIN_PAGE, GAME_ROOM_2_NORMAL_HALL})
        context().addEventListener(event, {this, &MainPageScreen::onReturnFromTable});
    for (const Event<> event : {NORMAL_HALL_2_MAIN_PAGE, MTT_HALL_2_MAIN_PAGE, KNOCKOUT_HALL_2_MAIN_PAGE})
        context().addEventListener(event, {this, &MainPageScreen::hidePages});
    context().addEventListener(UIEventNames::ENTER_MAIN_PAGE, {this, &MainPageScreen::onLoggedIn});
    context().addEventListener(UIEventNames::REQUEST_LOGOUT, {this, &MainPageScreen::onLogoutRequested});

    ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    navigator.transitionStarted.add({this, &MainPageScreen::onTransitionStarted});
    navigator.transitionCompleted.add({this, &MainPageScreen::onTransitionCompleted});
    removedFromStage.add({this, &MainPageScreen::stopDecorations});
}

void MainPageScreen::onTransitionStarted() {
    // Before the first entrance its parts are made transparent while the transition still runs, or
    // they would show and then vanish when playButton starts. Later arrivals leave them as they
    // are.
    if (_hasMadeEntrance || !isMainPageActive())
        return;
    _logo->setAlpha(0);
    _gameButtons->setAlpha(0);
    _ranking->setAlpha(0);
}

void MainPageScreen::onTransitionCompleted() {
    if (!isMainPageActive())
        return;
    // The exchange sets the flag and gives its former value, so the first arrival plays the
    // entrance and the following ones go on below.
    if (!std::exchange(_hasMadeEntrance, true))
        return playButton();
    startDecorations();
    // A player who left during the entrance, as one with an unfinished table does, has yet to see the strip.
    if (!_ranking->isVisible())
        _ranking->playButton();
}

void MainPageScreen::playButton() {
    if (!isOnStage())
        return;
    // The ranking strip's entrance is handed to the button group as a callback, so the group
    // decides when the strip follows.
    _gameButtons->playButton({_ranking.get(), &UserRanking::playButton});
    // A fade left from an earlier call would work against the new one, so it is ended before the
    // alpha is reset.
    killTweensOf(_logo);
    _logo->setAlpha(0);
    // The decorations wait for the logo: 0.5 s of delay and 0.5 s of fade put them one second
    // after the start of the entrance.
    tween(_logo, LOGO_FADE).delay(LOGO_DELAY).alpha(1).then({this, &MainPageScreen::startDecorations});
}

void MainPageScreen::startDecorations() {
    // The logo's fade calls this a second late, when the player may already be on another screen.
    if (!isMainPageActive())
        return;
    if (runtimeInfo().playEff())
        _toolBar->creatEffAni();
    _gameButtons->creatEffAni();
    _scenery->start();
}

void MainPageScreen::stopDecorations() {
    _toolBar->stopEff();
    _gameButtons->removeEff();
    _scenery->stop();
}

void MainPageScreen::onLoggedIn() {
    hidePages();
    model().setData(ModelKeys::CURRENT_PAGE_ID, MAIN_PAGE_ID);
    // A table id of 0 means that there is no unfinished game to go back to.
    if (userField("tid").toInt() == 0)
        return;
    // The room is read now and travels by value with the delayed call, so fields that change
    // during the half second do not alter where the player is taken.
    const RoomInfo unfinished = RoomInfo::parse(userData()->fields());
    delayedCall(RETURN_TO_TABLE_DELAY, {this, [unfinished] { CommonFunction::enterFromLobby(unfinished); }});
}

void MainPageScreen::onReturnFromTable() {
    hidePages();
    // The review builds its cookie keys from the user's id, so it is skipped when nobody is logged
    // in.
    if (!userData())
        return;
    reviewTableVisit();
    if (isTutoriaRunning())
        context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA);
}

void MainPageScreen::onBackKey() {
    context().dispatchEventWith(UIEventNames::REQUEST_LOGOUT, LogoutSource::BackKey);
}

void MainPageScreen::onMenuKey() {
    PluginCallbacks::menuButtonHandler();
}

void MainPageScreen::onLogoutRequested(LogoutSource source) {
    // The order matters, since removeTopPopup acts as well as answers. A refused request must
    // leave the pop-ups alone, and an accepted one that closes a pop-up is used up by that, so the
    // question needs another request.
    if (!acceptsLogoutRequests() || UIControl::instance().removeTopPopup())
        return;
    hidePages();
    // The open pages are hidden in either case, but the question is asked just when the model
    // names the main page as current.
    if (model().findData(ModelKeys::CURRENT_PAGE_ID) == MAIN_PAGE_ID)
        confirmLogout(source);
}

void MainPageScreen::onTouch(const Touch& touch) {
    // A press on a plain picture closes the pages, unless the picture belongs to the user's
    // details, which would otherwise close under the player's finger. Presses on other kinds of
    // objects are ignored here.
    if (touch.began() && dynamic_cast<const Image*>(touch.target) && !isWithin(*touch.target, *_userDetails))
        hidePages();
}

// A touch keeps its first target, so a swipe begun on one of the strip's buttons stays the button's. The rows
// take their touches whole, yet a swipe over them counts: they fill most of the strip.
void MainPageScreen::onRankingTouch(const Touch& touch) {
    if (!touch.ended() || dynamic_cast<const Button*>(touch.target))
        return;
    const double travel = touch.position.x() - touch.startPosition.x();
    // A swipe from x = 300 to 190 travels -110 and selects the check; the way back travels 110 and
    // clears it. Shorter movements change nothing. Exactly 100 to the left counts, exactly 100 to
    // the right does not.
    if (travel <= -SWIPE_DISTANCE || travel > SWIPE_DISTANCE)
        _ranking->showCheck().setSelected(travel < 0);
}

void MainPageScreen::onPhotoToggled(bool isSelected) {
    SoundManager::playButtonClickSound();
    if (!isSelected)
        return _userDetails->hidePopup();
    // The drop-downs give way before the details appear. The command that follows is sent on
    // opening, not on closing.
    hideDropDowns();
    _userDetails->showPopup();
    context().dispatchEventWith(CommandEventNames::OPEN_USER_INFO_PAGE);
}

void MainPageScreen::toggleDropDown(DropDownPage& page, DropDownPage& other, double centerX) {
    // Placed before it is shown, centred under the button that was pressed and rounded to whole
    // pixels.
    page.setPosition(qRound(centerX - page.width() / 2), layoutScale(TOOL_BAR_HEIGHT));
    other.hidePopup();
    _userDetails->hidePopup();
    page.showPopup();
}

void MainPageScreen::hideDropDowns() {
    _gameList->hidePopup();
    _buttonList->hidePopup();
}

void MainPageScreen::hidePages() {
    hideDropDowns();
    _userDetails->hidePopup();
}

} // namespace cardora
