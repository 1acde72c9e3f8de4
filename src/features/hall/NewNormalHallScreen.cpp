/*
 * Lets the player move between the three fields and leads on to a table or back to the main page.
 * A tab change picks one of two views, the tiles shared by fields 2 and 3 or the senior container,
 * and then asks for the field over the event bus. The tables come back through the model to
 * `showRoomData`, and a failure comes back as an event to `onFieldUnavailable`. `_shownField` ties
 * these together: it is set before the request goes out and is 0 while the hall is off the stage.
 */
#include "features/hall/NewNormalHallScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/BringGroup.h"
#include "domain/room/EnterRoomData.h"
#include "features/hall/NewNormalHallModule.h"
#include "features/hall/frame/HallHeader.h"
#include "features/hall/frame/QuickEnterButton.h"
#include "features/hall/senior/AdvacedFieldContainer.h"
#include "features/hall/tiles/BringGroupsRenderContainer.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/TaskExecutor.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/hub/UIControl.h"
#include "ui/tabs/HallTabBar.h"
#include "util/TableLimit.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double QUICK_ENTER_MARGIN = 28;

} // namespace

NewNormalHallScreen::NewNormalHallScreen() {
    // Only stores the index and touches no widget, so it can be called before the tab bar is
    // built.
    context().addEventListener(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX,
                               {this, [this](int index) { _rememberedTab = index; }});
    context().addEventListener(UIEventNames::QUICK_ENTER_ROOM, {this, &NewNormalHallScreen::enterTable});
    addedToStage.add({this, &NewNormalHallScreen::onArrival});
    removedFromStage.add({this, &NewNormalHallScreen::onDeparture});
}

void NewNormalHallScreen::initialize() {
    // Added first, so that the header, the tab bar and the quick-enter button lie above the tiles.
    _tiles = add<BringGroupsRenderContainer>();
    _tiles->addEventListener(UIEventNames::BRING_GROUP_ENTER_ROOM, {this, &NewNormalHallScreen::enterGroup});
    _header = add<HallHeader>();
    _header->returnTriggered.add({this, &NewNormalHallScreen::onReturnButton});
    addTabBar();
    addQuickEnterButton();

    model().watchData(ModelKeys::NEW_HALL_ROOM_DATA, {this, &NewNormalHallScreen::showRoomData});
    context().addEventListener(HALL_FIELD_UNAVAILABLE, {this, &NewNormalHallScreen::onFieldUnavailable});

    ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    navigator.transitionStarted.add({this, &NewNormalHallScreen::onTransitionStarted});
    navigator.transitionCompleted.add({this, &NewNormalHallScreen::onTransitionCompleted});
}

void NewNormalHallScreen::addTabBar() {
    // The order must follow `HallField`, because `onTabChanged` derives the field from the tab's
    // index.
    const QStringList labels{Localization::getText("NEW_HALL.PRIMARIY_FIELD"),
                             Localization::getText("NEW_HALL.MID_FIELD"),
                             Localization::getText("NEW_HALL.SENIOR_FIELD")};
    _tabBar = add<HallTabBar>(labels, this);
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &NewNormalHallScreen::onTabChanged});
    placeIn(*_tabBar, HallHeader::band());
}

void NewNormalHallScreen::addQuickEnterButton() {
    const double margin = layoutScale(QUICK_ENTER_MARGIN);
    auto* button = add<QuickEnterButton>().get();
    // The table is read from the button when it is tapped, not when the button is made.
    button->triggered.add({button, [this, button] { enterTable(button->table()); }});
    placeIn(*button, {0, 0, layoutRight(margin), layoutBottom(margin)}, Align::End, Align::End);
}

void NewNormalHallScreen::onArrival() {
    // A web page may have asked for a tab that does not exist.
    const bool isTab = _rememberedTab >= 0 && _rememberedTab < _tabBar->buttonNum();
    // With three tabs, 0 to 2 are taken as they are, while -1 or 3 opens the first.
    _tabBar->gotoTab(isTab ? _rememberedTab : 0);
}

// Resets what belongs to one visit: the senior tiles may fade in again, and a failure that arrives
// late matches no shown field, so it raises no network message.
void NewNormalHallScreen::onDeparture() {
    NewNormalHallModule::advancedTeen = false;
    _shownField = 0;
    model().clearData(ModelKeys::NEW_HALL_ROOM_DATA);
}

// The navigator's signals are not tied to this screen, so the active screen has to be checked. The
// tiles are off the display list while the senior field is shown.
bool NewNormalHallScreen::isArrivingOnTiles() const {
    return FrameworkGlobal::activeScreenID() == ScreenNames::NORMAL_HALL && contains(_tiles);
}

// The tiles are hidden as the transition starts and fly in once it has completed.
void NewNormalHallScreen::onTransitionStarted() {
    if (isArrivingOnTiles())
        _tiles->setChipSpt(false);
}

void NewNormalHallScreen::onTransitionCompleted() {
    if (isArrivingOnTiles())
        _tiles->chipFlyEffMC();
}

// Tab 0 is field 2 and tab 2 is field 4. The view is switched before the request because fresh
// tables are published without a fetch, and `showRoomData` can't pass on senior groups until
// `_senior` exists.
void NewNormalHallScreen::onTabChanged(int index) {
    _rememberedTab = index;
    _shownField = FIELD_2 + index;
    if (_shownField == FIELD_4)
        showSeniorField();
    else
        showTiles();
    context().dispatchEventWith(CommandEventNames::REQUEST_BRING_GROUPS_INFO, _shownField);
}

void NewNormalHallScreen::showTiles() {
    // Index 0 keeps the view behind the hall's controls.
    addChildAt(_tiles, 0);
    if (_senior) {
        removeChild(_senior);
        _senior->removeLoading();
    }

    _tiles->setBottomBg(_shownField == FIELD_2);
    // One container serves both fields, so either of them being expired brings up the spinner. A
    // field that was never fetched doesn't count as outdated.
    if (NewNormalHallModule::isOutdated(FIELD_2) || NewNormalHallModule::isOutdated(FIELD_3))
        _tiles->addLoading();
}

void NewNormalHallScreen::showSeniorField() {
    if (!_senior) {
        _senior = make<AdvacedFieldContainer>();
        _senior->addEventListener(UIEventNames::NEW_HALL_TOUCH_GOTO_TABLE_ENABLE,
                                  {_tabBar.get(), &HallTabBar::setTouchGotoTab});
    }
    addChildAt(_senior, 0);
    // Only taken off the display list: `_tiles` keeps the container alive for the next change of
    // tab.
    removeChild(_tiles);
    _tiles->removeLoading();
    // An arrival on this tab hides the tiles and never flies them in.
    _tiles->setChipSpt(true);

    // The groups of an earlier visit to the tab go at once, before new ones are published.
    _senior->clearGroupContainer();
    if (NewNormalHallModule::isOutdated(FIELD_4))
        _senior->addLoading();
}

// An empty `data` changes nothing, so the last online count stays too.
void NewNormalHallScreen::showRoomData(const Ref<HallRoomData>& data) {
    if (!data)
        return;

    if (data->field != FIELD_4)
        _tiles->addItems(data->buyInGroups);
    else if (_senior)
        _senior->setGroupList(data->seniorGroups);
    _header->showOnline(data->online);
}

void NewNormalHallScreen::onFieldUnavailable(int field) {
    // The player has moved to another tab or left the hall, so the failure no longer concerns what
    // is on screen.
    if (field != _shownField)
        return;

    // `_senior` exists here, since `_shownField` becomes `FIELD_4` only on the way into
    // `showSeniorField`.
    if (field == FIELD_4)
        _senior->removeLoading();
    else if (_tiles->showsField(field))
        _tiles->removeLoading();
    else
        _tiles->addItems({});
    Utils::badNetworkHandler();
}

void NewNormalHallScreen::enterGroup(const BringGroup& group) {
    if (!TableLimit::checkAccess(group.field))
        return;

    // The room request goes out first. The change of screen is queued, so it happens after this
    // handler has returned.
    context().dispatchEventWith(CommandEventNames::REQUEST_BRING_GROUPS_ENTER_ROOM, {.group = group});
    taskExecutor().callLater({this, &NewNormalHallScreen::goToGameRoom}, 1);
}

void NewNormalHallScreen::enterTable(const std::optional<RoomInfo>& table) {
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.enterFrom = RequestLoginData::NORMAL_HALL, .roomInfo = table});
    taskExecutor().callLater({this, &NewNormalHallScreen::goToGameRoom}, 1);
}

// An open pop-up takes the press, and only the next one leaves the hall. The back key works the
// same way but is not counted in the analytics.
void NewNormalHallScreen::onReturnButton() {
    if (UIControl::instance().removeTopPopup())
        return;

    AnalysisUtil::onEvent(AnalysisEventIds::NORMAL_HALL_RETURN);
    taskExecutor().callLater({this, &NewNormalHallScreen::goToMainPage}, 1);
}

void NewNormalHallScreen::onBackKey() {
    if (!UIControl::instance().removeTopPopup())
        taskExecutor().callLater({this, &NewNormalHallScreen::goToMainPage}, 1);
}

void NewNormalHallScreen::goToGameRoom() {
    dispatchEventWith(ScreenNavEventNames::NORMAL_HALL_2_GAME_ROOM);
}

// Sent twice, because listeners on the screen and listeners on the context are separate.
void NewNormalHallScreen::goToMainPage() {
    dispatchEventWith(ScreenNavEventNames::NORMAL_HALL_2_MAIN_PAGE);
    context().dispatchEventWith(ScreenNavEventNames::NORMAL_HALL_2_MAIN_PAGE);
}

} // namespace cardora
