/*
 * Joins the senior field's list, filters, pinned title, pull indicator and locate bar into one
 * page. Filter changes go out as events, and the resulting groups come in through setGroupList,
 * which refills the list and the locate bar. The list and the bar steer each other: a choice on
 * the bar makes the list jump, and scrolling by hand moves the mark on the bar. The scroll
 * handlers share the start position, which is set only from the start of a scroll to its
 * completion. Leaving the stage empties the list and gives the hall its swipes back.
 */
#include "features/hall/senior/AdvacedFieldContainer.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "features/hall/NewNormalHallModule.h"
#include "features/hall/senior/AdvancedFieldBringTitle.h"
#include "features/hall/senior/BringFastLocalTabBar.h"
#include "features/hall/senior/PullIndicator.h"
#include "features/hall/senior/SeniorTableList.h"
#include "features/hall/senior/TableFlagChooseTabBar.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/text/Markup.h"
#include "ui/SlicedSkin.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/VerticalToggleSwitch.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double LIST_TOP = 120;
constexpr double SWIPE_LOCK_DISTANCE = 50;

constexpr QPointF SEAT_TOGGLE_POSITION{44, 237};
constexpr double SEAT_CAPTION_SIZE = 20;
constexpr double FILTER_BAR_GAP = 40;
constexpr QSizeF FILTER_BUTTON{80, 45};

constexpr double LOCATE_BAR_FROM_RIGHT = 100;
constexpr double GAP = 55;

/// A table size that the senior field can be narrowed to, with the tip that names it.
struct SeatChoice {
    int seats;
    const char* tipId;
};

// The toggle's state is an index into this array, and its labels are built from the same array, so
// the two stay in step when a size is added or moved.
constexpr SeatChoice SEAT_CHOICES[] = {{5, "NEW_HALL.FIVE_TIPS"}, {9, "NEW_HALL.NINE_TIPS"}};

QStringList seatLabels() {
    const QString caption =
        Markup::font(Localization::getText("NEW_HALL.PALYER_NUM"), layoutScale(SEAT_CAPTION_SIZE));
    QStringList labels;
    for (const SeatChoice& choice : SEAT_CHOICES)
        labels.append(QString::number(choice.seats) + "<br>" + caption);
    return labels;
}

// The order matters: the chosen tab's index is itself the filter value that requestTableFilter
// sends on.
QStringList filterLabels() {
    return {Localization::getText("NEW_HALL.ALL"), Localization::getText("NEW_HALL.NOT_FULL"),
            Localization::getText("NEW_HALL.FRIENDS")};
}

void requestTableFilter(int filter) {
    context().dispatchEventWith(UIEventNames::NEW_HALL_FILTER_TABLE_INFO, filter);
}

} // namespace

AdvacedFieldContainer::AdvacedFieldContainer() : FieldContainer("newHallRoom_advanced") {
    // The list has to exist before the locate bar, which binds its tab changes to it.
    addList();
    addFilters();
    addLocateBar();
    removedFromStage.add({this, &AdvacedFieldContainer::onDeparture});
}

QRectF AdvacedFieldContainer::contentArea() const {
    const double width = layoutScale(SeniorTableList::Group::WIDTH);
    const double top = std::round(layoutScale(LIST_TOP));
    return {layoutCenter(0, stageWidth(), width), top, width, layoutBottom(top)};
}

void AdvacedFieldContainer::addList() {
    _list = add<SeniorTableList>();
    fitTo(*_list, contentArea());
    _list->scrollStarted.add({this, &AdvacedFieldContainer::onScrollStarted});
    _list->scrolled.add({this, &AdvacedFieldContainer::onScrolled});
    _list->scrollCompleted.add({this, &AdvacedFieldContainer::onScrollCompleted});

    const auto shade = add<Image>("public_mask");
    // The shade lies over the bottom of the list, so it must let touches through to the tables
    // below it.
    shade->setTouchable(false);
    shade->setWidth(stageWidth());
    shade->setY(layoutBottom(shade->height()));

    // Added after the list, so that it is drawn above the rows that pass beneath it.
    _pinnedTitle = add<AdvancedFieldBringTitle>();
    _pinnedTitle->setVisible(false);
    placeIn(*_pinnedTitle, contentArea(), Align::Center, Align::Start);
    _pullIndicator = add<PullIndicator>();
}

void AdvacedFieldContainer::addFilters() {
    const auto toggle = add<VerticalToggleSwitch>(seatLabels());
    toggle->setPosition(layoutScale(SEAT_TOGGLE_POSITION));
    toggle->addEventListener(TabBar::TAB_CHANGE, {this, &AdvacedFieldContainer::onSeatsChanged});

    const QSizeF button = layoutScale(FILTER_BUTTON);
    auto* bar = add<TableFlagChooseTabBar>(button.width(), button.height(), filterLabels()).get();
    bar->setPosition(toggle->x(), toggle->bounds().bottom() + layoutScale(FILTER_BAR_GAP));
    bar->addEventListener(TabBar::TAB_CHANGE, &requestTableFilter);
    // Bound to the bar, since the handler works on the bar alone through the captured pointer.
    context().addEventListener(UIEventNames::NEW_HALL_NO_TABLES,
                               {bar, [bar](int filter) { bar->gotoTab(filter, false); }});
}

void AdvacedFieldContainer::addLocateBar() {
    _locateBar = add<BringFastLocalTabBar>(GAP);
    _locateBar->setX(layoutRight(layoutScale(LOCATE_BAR_FROM_RIGHT)));
    _locateBar->setVisible(false);
    _locateBar->addEventListener(TabBar::TAB_CHANGE, {_list.get(), &SeniorTableList::jumpToGroup});
    // Listens to the touches of the whole page, so a finger that slides off a button is still
    // followed.
    touched.add({_locateBar.get(), &BringFastLocalTabBar::followFinger});
    addedToStage.add({this, [this] { _locateBar->gotoTab(0); }});
}

void AdvacedFieldContainer::setGroupList(std::vector<SeniorGroup> groups) {
    removeLoading();
    removeTip();
    // Done before the groups reach the list and the bar, so that a tab's index means the same
    // group in both.
    std::erase_if(groups, std::not_fn(hasTables));
    _list->setGroups(groups);
    // The pinned title may still name a group of the previous list; the next scroll pins the right
    // one.
    _pinnedTitle->setVisible(false);

    _locateBar->setVisible(!groups.empty());
    if (groups.empty())
        return;

    _locateBar->setBtns(groups);
    // The flag is checked and set only on the stage, because the left side is evaluated first.
    // Groups that arrive off the stage therefore don't use up the fade, which is played once and
    // then not again while the flag stays true.
    if (isOnStage() && !std::exchange(NewNormalHallModule::advancedTeen, true))
        _list->groups().front()->fadeIn();
}

void AdvacedFieldContainer::clearGroupContainer() {
    _list->setGroups({});
    _pinnedTitle->setVisible(false);
}

void AdvacedFieldContainer::onSeatsChanged(int state) {
    const SeatChoice& choice = SEAT_CHOICES[state];
    Utils::showTopTipById(choice.tipId);
    context().dispatchEventWith(UIEventNames::NEW_HALL_FILTER_PlAYER_INFO, choice.seats);
    // The new selection starts at the first group. If the first tab is already chosen, this does
    // nothing.
    _locateBar->gotoTab(0);
}

void AdvacedFieldContainer::onScrollStarted() {
    _scrollStart = _list->verticalScrollPosition();
}

void AdvacedFieldContainer::onScrolled() {
    const double position = _list->verticalScrollPosition();
    // Movement outside a scroll that the player started counts as having no current group: the
    // mark on the bar stays and no title is pinned.
    const auto current = _scrollStart ? _list->currentGroup() : std::nullopt;
    // Marks the tab without an event. With one, the bar would make the list jump to the group's
    // start while the player is still scrolling it.
    if (current)
        _locateBar->gotoTab(*current, true);
    // A title is pinned only while the list's top edge lies within the group, so the group's own
    // title and the pinned one take turns.
    pinTitleOf(current && _list->isTopEdgeWithin(*current) ? current : std::nullopt);

    // Short movements leave the hall's swipes on. From a start at 200, with a layout scale of 1,
    // they go off at 250 or at 150. A position of exactly 0 doesn't turn them off.
    if (_scrollStart && position != 0 &&
        std::abs(position - *_scrollStart) >= layoutScale(SWIPE_LOCK_DISTANCE))
        allowSwipes(false);
    _pullIndicator->follow(position);
}

void AdvacedFieldContainer::onScrollCompleted() {
    // Reset before anything else, so that later movement without a new start is no longer taken
    // for the player's.
    _scrollStart.reset();
    allowSwipes(true);
    // The indicator's answer decides whether the pull was enough to ask for the groups again.
    if (_pullIndicator->finish())
        context().dispatchEventWith(CommandEventNames::REQUEST_BRING_GROUPS_INFO, FIELD_4);
}

void AdvacedFieldContainer::pinTitleOf(std::optional<int> group) {
    const auto& groups = _list->groups();
    // Compares with an optional: without a group the test is true for each index, so all groups
    // show their own titles again.
    for (int index = 0; index < std::ssize(groups); ++index)
        groups[index]->setTitleContainVisible(index != group);

    _pinnedTitle->setVisible(group.has_value());
    if (group)
        _pinnedTitle->setData(groups[*group]->stakes());
}

void AdvacedFieldContainer::allowSwipes(bool allowed) {
    dispatchEventWith(UIEventNames::NEW_HALL_TOUCH_GOTO_TABLE_ENABLE, allowed);
}

void AdvacedFieldContainer::onDeparture() {
    // The answer is dropped here on purpose of order: the indicator is put back, but a page that
    // is leaving requests nothing.
    _pullIndicator->finish();
    clearGroupContainer();
    // A page can leave in the middle of a scroll, before its completion is reported, and the hall
    // would then stay locked.
    allowSwipes(true);
}

} // namespace cardora
