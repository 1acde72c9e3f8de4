/*
 * Runs the tournament hall: choosing a tab dispatches a request for that tab's list, and the list,
 * the loading flag and the player's standing come back through the model. Model watches and the
 * device listener live as long as the screen, while the table event and the navigator's signals
 * are bound to one visit and dropped on departure. The bottom bar and the rules button follow the
 * scrolling of the list. Navigation is put off through the task executor, both into a table and
 * back to the main page.
 */
#include "features/tournaments/mtt/MTTHallScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/match/SngMttVO.h"
#include "domain/room/EnterRoomData.h"
#include "features/tournaments/bar/MatchBottom.h"
#include "features/tournaments/data/MttHallList.h"
#include "features/tournaments/hall/MatchHallHeader.h"
#include "features/tournaments/mtt/TournamentRulePopUp.h"
#include "features/tournaments/mtt/list/MTTListContainer.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/TaskExecutor.h"
#include "platform/device/Device.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/buttons/VXButton.h"
#include "ui/hub/UIControl.h"
#include "ui/tabs/HallTabBar.h"
#include "ui/widgets/ViewBackground.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

/// Measured from the right edge; the tab bar leaves this much room beside it.
constexpr QRectF CHIPS_PLATE{-398, 28, 188, 46};
constexpr QRectF TICKETS_PLATE{-202, 28, 96, 46};
constexpr double TAB_BAR_SCALE = 0.86;
constexpr double RULES_MARGIN = 22;
/// The rules' foot lies on the bar's top edge, above its cups, which leaves the price buttons of the last
/// row in view clear above them at every screen size.
constexpr double RULES_ON_BAR = 20;
constexpr auto RULES_FADE = 1s;
constexpr auto RULES_QUICK_FADE = 0.15s;

// Tabs count from 0 and list types from 1, so tabs 0, 1 and 2 ask for MTT_LIST_NORMAL,
// MTT_LIST_SUGGEST and MTT_LIST_OVER. The order of the tab labels in initialize has to match. With
// no tab chosen, index -1 gives 0, which is no list type.
[[nodiscard]] int listTypeOf(int tab) {
    return tab + 1;
}

} // namespace

MTTHallScreen::MTTHallScreen() {
    addedToStage.add({this, &MTTHallScreen::onArrival});
    removedFromStage.add({this, &MTTHallScreen::onDeparture});
}

void MTTHallScreen::initialize() {
    add<ViewBackground>("GameHall-bg");
    // The last row can be scrolled up clear of the bar.
    _list = add<MTTListContainer>(layoutScale(MatchBottom::BAR_HEIGHT));
    _list->addEventListener(MTTListContainer::LIST_SCROLL_TO_TOP, {this, &MTTHallScreen::barToTop});
    _list->addEventListener(MTTListContainer::LIST_SCROLL_START, {this, &MTTHallScreen::followList});

    add<MatchHallHeader>(MatchHallHeader::Readouts{CHIPS_PLATE, TICKETS_PLATE})
        ->returnTriggered.add({this, &MTTHallScreen::leave});
    _tabBar = add<HallTabBar>(QStringList{Localization::getText("MTTHALL.MTTHALL_NORMAL_LIST"),
                                          Localization::getText("MTTHALL.MTTHALL_HOT_LIST"),
                                          Localization::getText("MTTHALL.MTTHALL_OVER_LIST")},
                              this);
    _tabBar->setScale(TAB_BAR_SCALE);
    placeIn(*_tabBar, MatchHallHeader::band());
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &MTTHallScreen::onTabChanged});

    _bar = add<MatchBottom>();
    _bar->setHeight(layoutScale(MatchBottom::BAR_HEIGHT));
    _bar->validate();
    // The bar waits just below the stage until the list reports that it is at its top.
    _bar->setY(stageHeight());

    _rules = VXButton::withIcon("HelpBtn");
    addChild(_rules);
    _rules->triggered.add({this, [] { make<TournamentRulePopUp>()->open(); }});
    _rules->setPosition(layoutRight(_rules->width() + layoutScale(RULES_MARGIN)),
                        barShownY() + layoutScale(RULES_ON_BAR) - _rules->height());

    // The handlers use the list, the bar and the tab bar, so the watches are set up only after all
    // of these exist.
    model().watchData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA, {this, &MTTHallScreen::showList});
    model().watchData(ModelKeys::SNG_MTT_DATA, {this, &MTTHallScreen::showStanding});
    model().watchData(ModelKeys::MTT_HALL_IS_LOADING, {this, &MTTHallScreen::showLoading}, false);
    device().activated.add({this, &MTTHallScreen::onActivated});
}

void MTTHallScreen::onArrival() {
    // Allows one entrance animation per visit; showList uses it up on the first normal list.
    _playAni = true;
    context().addEventListener(CommandEventNames::MATCH_HALL_ENTER_ROOM,
                               {&_whileShown, [this](const RoomInfo& table) { enterTable(table); }});
    ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    navigator.transitionStarted.add({&_whileShown, [this] { onTransitionStarted(); }});
    navigator.transitionCompleted.add({&_whileShown, [this] { onTransitionCompleted(); }});
    // The bar forgot its tab when it left the stage, so every visit opens on the first.
    _tabBar->gotoTab(0);
}

void MTTHallScreen::onDeparture() {
    // The navigator and the context outlive the visit, so without this each new arrival would add
    // a second set of listeners.
    _whileShown.dropCallbacks();
    _playAni = false;
    // Zero stands for no list on view, and showLoading relies on that.
    _shownType = 0;
    _bar->setY(stageHeight());
    context().dispatchEventWith(CommandEventNames::MTTHALL_CLEAR_DATA);
}

bool MTTHallScreen::isActive() const {
    return FrameworkGlobal::activeScreenID() == ScreenNames::MTTHall;
}

void MTTHallScreen::onTransitionStarted() {
    // The navigator reports every change of screen, so the handler first makes sure that this hall
    // is the one concerned. The button is made invisible here to be faded in when the transition
    // is complete.
    if (isActive())
        _rules->setAlpha(0);
}

void MTTHallScreen::onTransitionCompleted() {
    if (!isActive())
        return;
    // Whether the button can be touched records whether it should be seen. If the list was
    // scrolled away from its top during the transition, the button stays invisible.
    tween(_rules, RULES_FADE).alpha(_rules->isTouchable() ? 1 : 0);
    context().dispatchEventWith(CommandEventNames::GET_SNG_MTT_REFRESH, 1);
}

void MTTHallScreen::onActivated() {
    // This listener stays connected between visits, so it has to check that the hall is on view
    // and that a tab is chosen before it asks for the list again.
    if (isActive() && _tabBar->tabSelectedIndex() >= 0)
        context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST,
                                    listTypeOf(_tabBar->tabSelectedIndex()));
}

void MTTHallScreen::onTabChanged(int index) {
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, listTypeOf(index));
}

// A list that ended without one for the tab chosen leaves no other tab's tiles to be touched.
void MTTHallScreen::showLoading(bool isLoading) {
    if (isLoading) {
        _list->addLoading();
        return _list->removeTip();
    }
    _list->removeLoading();
    const int wanted = listTypeOf(_tabBar->tabSelectedIndex());
    // Suppose the normal list, type 1, is on view and the third tab is chosen, so 3 is wanted. If
    // loading ends with no new list, 1 differs from 3 and the tiles are removed. If the list came
    // first, showList has already set the type to 3 and the tiles stay.
    if (_shownType != 0 && _shownType != wanted) {
        _shownType = 0;
        _list->setData({});
    }
}

void MTTHallScreen::showList(const Ref<MttHallList>& list) {
    if (!list)
        return;
    // Only a real list changes the shown type. MATCH_NOT_FOUND adds the tip and leaves the type
    // alone, so that showLoading can still tell that the tiles belong to another tab.
    switch (list->type) {
    case MttHallList::MTT_LIST_NORMAL:
        _shownType = list->type;
        _list->setData(list->data, _playAni);
        _playAni = false;
        return;
    case MttHallList::MTT_LIST_SUGGEST:
    case MttHallList::MTT_LIST_OVER: _shownType = list->type; return _list->setData(list->data);
    case MttHallList::MATCH_NOT_FOUND: return _list->addTip();
    default: return;
    }
}

// The standing ends with the login.
void MTTHallScreen::showStanding(const Ref<SngMttVO>& standing) {
    if (standing)
        _bar->showInfo(*standing);
    else
        _bar->clear();
}

double MTTHallScreen::barShownY() const {
    return stageHeight() - layoutScale(MatchBottom::BAR_HEIGHT);
}

void MTTHallScreen::barToTop() {
    showRules(true);
    taskExecutor().callLater({this, [this] { _bar->movePlay(barShownY()); }}, 1);
}

// The bar follows the list out of view as it scrolls down, and back as it returns. The rules stand over
// the list only while it rests at its top, so that no tile's price button ever passes under them.
void MTTHallScreen::followList(double offsetY) {
    // Less than half a pixel from the top still counts as resting there, so a fraction left over
    // from scrolling does not hide the button.
    showRules(std::abs(offsetY) < 0.5);
    const double barHeight = layoutScale(MatchBottom::BAR_HEIGHT);
    const bool mostlyHidden = _bar->y() > stageHeight() - barHeight / 2;
    // At offset 0 the line below would put a hidden bar into full view in one jump. A bar more
    // than half hidden is therefore left where it is, and barToTop brings it in through movePlay.
    if (offsetY == 0 && mostlyHidden)
        return;
    // With a stage 768 high and a bar of 100, the bar rests at 668. An offset of 30 puts it at
    // 698, one of 500 stops at 768, just out of view, and a negative one from pulling the list
    // past its top leaves it at 668.
    _bar->setY(std::clamp(barShownY() + offsetY, barShownY(), stageHeight()));
}

void MTTHallScreen::showRules(bool shown) {
    // Scrolling calls this again and again; without the check every call would start a new fade.
    if (shown == _rules->isTouchable())
        return;
    _rules->setTouchable(shown);
    tween(_rules, RULES_QUICK_FADE).alpha(shown ? 1 : 0);
}

void MTTHallScreen::enterTable(const RoomInfo& table) {
    // The table and the hall as the place of entry are handed over before the change of screen is
    // asked for, so the login data is on its way first.
    context().dispatchEventWith(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        {.playNow = false, .enterFrom = RequestLoginData::MTT_HALL, .roomInfo = table});
    taskExecutor().callLater({this, [this] { dispatchEventWith(ScreenNavEventNames::MTT_HALL_2_GAME_ROOM); }},
                             1);
}

void MTTHallScreen::onBackKey() {
    leave();
}

// A pop-up over the hall closes first.
void MTTHallScreen::leave() {
    // Closing a pop-up uses up the request, so the hall stays and it takes another press to leave
    // it. The return button and the back key both come through here.
    if (UIControl::instance().removeTopPopup())
        return;
    taskExecutor().callLater({this,
                              [this] {
                                  // Sent twice on purpose-built channels: once from the screen
                                  // itself and once through the context, whose listeners do not
                                  // hear the screen's own events.
                                  dispatchEventWith(ScreenNavEventNames::MTT_HALL_2_MAIN_PAGE);
                                  context().dispatchEventWith(ScreenNavEventNames::MTT_HALL_2_MAIN_PAGE);
                              }},
                             1);
}

} // namespace cardora
