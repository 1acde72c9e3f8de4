/*
 * Shows the hall's tier items, fills them from the model and leads on to a table or back to the
 * main page. Model watches feed the spinner, the list and the bar, while the navigator's signals
 * hide the parts as an arrival starts and bring them in when it ends. The list is kept in _tiers,
 * so the seat toggle can filter it again through showTiers() without a new request. A confirmed
 * tap on an item comes back as an event on the shared context and ends in enterTable(). Both ways
 * out change the screen one callLater() step after their preparations.
 */
#include "features/tournaments/sng/NewSNGHallScreen.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/match/NewKnockoutVO.h"
#include "domain/match/SngMttVO.h"
#include "domain/room/EnterRoomData.h"
#include "domain/store/StoreRequest.h"
#include "features/tournaments/bar/MatchBottom.h"
#include "features/tournaments/data/KnockoutHallList.h"
#include "features/tournaments/hall/MatchHallHeader.h"
#include "features/tournaments/sng/KnockoutRulePopUp.h"
#include "features/tournaments/sng/items/ItemBase.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/ShrinkInto.h"
#include "platform/widgets/Widget.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/VXButton.h"
#include "ui/effects/Juhua.h"
#include "ui/hub/UIControl.h"
#include "ui/tabs/TabBar.h"
#include "ui/tabs/VerticalToggleSwitch.h"
#include "ui/widgets/TimeLabel.h"
#include "ui/widgets/ViewBackground.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <array>

namespace cardora {

namespace {

// The order is that of the tiers: addItems() builds _items from it, so tier 1 is at index 0, and
// markRecommended() picks a name by the same index.
constexpr std::array ITEM_CLASSES{"PrimaryItem", "IntermediateItem", "HighItem", "MastersItem"};
/// The frames after the arrival at which each item starts to slide in.
constexpr std::array SLIDE_DELAYS{0, 3, 7, 13};
constexpr auto SLIDE_TIME = 0.3s;
constexpr double COLUMN_MARGIN = 66;
constexpr double ROW_GAP_HALF = 9;
constexpr int BAR_ENTRY_FRAME = 20;
constexpr int MARK_FRAME = 50;
constexpr auto HELP_FADE = 1s;

constexpr double TITLE_TOP = 10;
constexpr double WHEAT_GAP = 6;
constexpr double TITLE_LABEL_TOP = 74;
constexpr double TITLE_LABEL_OPACITY = 0.6;

/// Measured from the right edge, with the icon's room inside the plate.
constexpr QRectF CHIPS_PLATE{-456, 28, 196, 46};
// The chips plate ends 260 short of the edge (-456 + 196), which leaves 12 before this one begins
// at -248.
constexpr QRectF TICKETS_PLATE{-248, 28, 134, 46};

constexpr double SEAT_CAPTION_SIZE = 20;
constexpr double TOGGLE_LEFT = 0;
constexpr double HELP_MARGIN = 22;

// Each is the smallest sum of chips that its tier is recommended for, so 500,000 still gets the
// first tier and 500,001 the second.
constexpr qint64 INTERMEDIATE_FROM = 500'001;
constexpr qint64 HIGH_FROM = 2'000'000;
constexpr qint64 MASTERS_FROM = 5'000'000;
constexpr int TIERS = 4;
constexpr int NINE_SEAT_TYPES = 4;

[[nodiscard]] bool isArriving(const QString& screen) {
    return FrameworkGlobal::activeScreenID() == screen;
}

/// Tier 1 to 4 of a record's type, which runs 5 to 8 for tables of nine.
[[nodiscard]] int tierOf(const NewKnockoutVO& record) {
    // Types 3 and 7 both give tier 3; the seats are told apart by tableNum. A type out of range
    // gives a tier out of range, such as 9 giving 5, which showTiers() skips.
    return record.type > NINE_SEAT_TYPES ? record.type - NINE_SEAT_TYPES : record.type;
}

// Counts from 0, unlike tierOf(), because the result is an index into ITEM_CLASSES: 2,000,000
// chips give 2, the third name.
[[nodiscard]] int recommendedTier(qint64 chips) {
    if (chips < INTERMEDIATE_FROM)
        return 0;
    if (chips < HIGH_FROM)
        return 1;
    return chips < MASTERS_FROM ? 2 : 3;
}

[[nodiscard]] QString seatLabel(int seats) {
    const QString caption =
        Markup::font(Localization::getText("NEW_HALL.PALYER_NUM"), layoutScale(SEAT_CAPTION_SIZE));
    return QString::number(seats) + "<br>" + caption;
}

} // namespace

NewSNGHallScreen::NewSNGHallScreen() {
    context().addEventListener(CommandEventNames::SNG_HALL_ENTER_ROOM, {this, &NewSNGHallScreen::enterTable});
}

// The next player starts with no tiers, no mark and tables of five.
void NewSNGHallScreen::forgetPlayer() {
    // Cleared before the toggle moves, because a change of tab runs showTiers(), which would
    // otherwise bring the former player's tiers back.
    _tiers.clear();
    if (!_toggle)
        return;
    // Done here as well, so that hiding the items does not depend on the toggle reporting a change
    // when it is already on its first tab.
    hideItems();
    _factory.clearMark();
    _toggle->gotoTab(0);
}

void NewSNGHallScreen::initialize() {
    add<ViewBackground>("GameHall-bg");
    addHeader();
    _noMatch =
        add<Label>(Localization::getText("HALL.CAN_NOT_FIND_MATCH"), textStyles().middleLightTextFormat);
    _noMatch->setTouchable(false);
    _noMatch->setVisible(false);
    _noMatch->centerAt({stageWidth() / 2, stageHeight() / 2});
    addToggle();
    addItems();

    _bar = add<MatchBottom>();
    _bar->setHeight(layoutScale(MatchBottom::BAR_HEIGHT));
    _bar->validate();
    _bar->setY(stageHeight());

    _help = VXButton::withIcon("HelpBtn");
    _help->triggered.add({this, [] { make<KnockoutRulePopUp>()->open(); }});
    addChild(_help);
    _help->setPosition(
        layoutRight(_help->width() + layoutScale(HELP_MARGIN)),
        layoutBottom(layoutScale(MatchBottom::BAR_HEIGHT) + _help->height() + layoutScale(8.0)));

    // The handlers use the message, the items and the bar without a null check, so the watches
    // come after all of these are made.
    model().watchData(ModelKeys::KNOCKOUT_HALL_IS_LOADING, {this, &NewSNGHallScreen::showLoading}, false);
    model().watchData(ModelKeys::KNOCKOUT_HALL_CURRENT_MATCH_DATA, {this, &NewSNGHallScreen::showList});
    model().watchData(ModelKeys::SNG_MTT_DATA, {this, &NewSNGHallScreen::showStanding});

    ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    navigator.transitionStarted.add({this, &NewSNGHallScreen::onTransitionStarted});
    navigator.transitionCompleted.add({this, &NewSNGHallScreen::onTransitionCompleted});
    // It moves the items and the bar, so both have to exist by now.
    hideForArrival();
}

void NewSNGHallScreen::addHeader() {
    add<MatchHallHeader>(MatchHallHeader::Readouts{CHIPS_PLATE, TICKETS_PLATE})
        ->returnTriggered.add({this, &NewSNGHallScreen::leave});

    const auto title = add<Image>("knockOutHall_title");
    title->setPosition((stageWidth() - title->width()) / 2, layoutScale(TITLE_TOP));
    const auto leftWheat = add<Image>("knockOutHall_wheat-icon");
    leftWheat->setPosition(title->x() - leftWheat->width() - layoutScale(WHEAT_GAP), title->y());
    const auto rightWheat = add<Image>("knockOutHall_wheat-icon");
    // Mirrored about its left edge, the picture extends to the left of its x, so its own width is
    // added below to keep it clear of the title.
    rightWheat->setScaleX(-1);
    rightWheat->setPosition(title->bounds().right() + layoutScale(WHEAT_GAP) + rightWheat->width(),
                            title->y());
    for (const auto& part : {title, leftWheat, rightWheat})
        part->setTouchable(false);

    _title = add<Label>(Localization::getText("KNOCKOUT.KNOCKOUT_TITLE", _seats),
                        textStyles().newDistanceLabelFmt.aligned(TextAlign::Center));
    _title->setAlpha(TITLE_LABEL_OPACITY);
    _title->setTouchable(false);
    _title->setWidth(stageWidth());
    _title->setY(layoutScale(TITLE_LABEL_TOP));
}

void NewSNGHallScreen::addToggle() {
    // The order matters: onSeatsChanged() reads the second tab as nine, and five comes first to
    // agree with the initial _seats.
    _toggle = add<VerticalToggleSwitch>(QStringList{seatLabel(5), seatLabel(9)});
    _toggle->setPosition(layoutScale(TOGGLE_LEFT), (stageHeight() - _toggle->height()) / 2);
    _toggle->addEventListener(TabBar::TAB_CHANGE, {this, &NewSNGHallScreen::onSeatsChanged});
}

void NewSNGHallScreen::addItems() {
    for (const char* name : ITEM_CLASSES) {
        auto item = _factory.ProductItem(name);
        addChild(item);
        // Stays hidden until showTiers() finds a record for this tier.
        item->setVisible(false);
        _items.push_back(std::move(item));
    }
}

void NewSNGHallScreen::onTransitionStarted() {
    if (isArriving(ScreenNames::KNOCKOUT_HALL)) {
        hideForArrival();
        _help->setAlpha(0);
    } else if (isArriving(ScreenNames::GAME_ROOM)) {
        // The help button is left alone here. Its alpha goes to 0 only on the way into the hall,
        // where the completed transition fades it in again.
        hideForArrival();
    }
}

// Beyond the right edge, each at its row, and the bar below the bottom.
void NewSNGHallScreen::hideForArrival() {
    // At a layout scale of 1 the upper row ends 9 above the middle and the lower row starts 9
    // below it, so 18 lie between them. The y set here is final, as slideIn() changes only x and
    // alpha. Visibility is not touched, since it tells whether a tier has a record.
    const double middle = stageHeight() / 2;
    for (int index = 0; index < TIERS; ++index) {
        const auto& item = _items[index];
        item->setAlpha(0);
        const bool isUpper = index < 2;
        item->setPosition(stageWidth(), isUpper ? middle - layoutScale(ROW_GAP_HALF) - item->height()
                                                : middle + layoutScale(ROW_GAP_HALF));
    }
    _bar->setAlpha(0);
    _bar->setY(stageHeight());
}

void NewSNGHallScreen::onTransitionCompleted() {
    if (!isArriving(ScreenNames::KNOCKOUT_HALL))
        return;
    // Sent on each arrival in the hall, not just the first.
    context().dispatchEventWith(CommandEventNames::NEWKNOCKOUT_REFRESH);
    context().dispatchEventWith(CommandEventNames::GET_SNG_MTT_REFRESH, 2);
    tween(_help, HELP_FADE).alpha(1);
    // The entries are staggered: the items start at 0, 3, 7 and 13, the bar at 20, and the mark is
    // set last, at 50.
    for (int index = 0; index < TIERS; ++index)
        taskExecutor().callLater({this, &NewSNGHallScreen::slideIn}, SLIDE_DELAYS[index], index);
    taskExecutor().callLater(
        {this, [this] { _bar->movePlay(stageHeight() - layoutScale(MatchBottom::BAR_HEIGHT)); }},
        BAR_ENTRY_FRAME);
    taskExecutor().callLater({this, &NewSNGHallScreen::markRecommended}, MARK_FRAME);
}

void NewSNGHallScreen::slideIn(int index) {
    const auto& item = _items[index];
    // Indexes 0 and 2 form the left column, 1 and 3 the right one, so the tiers read across: the
    // first two above, the last two below.
    const bool isLeft = index % 2 == 0;
    const double x =
        isLeft ? layoutScale(COLUMN_MARGIN) : layoutRight(layoutScale(COLUMN_MARGIN) + item->width());
    tween(item, SLIDE_TIME).moveTo({x, item->y()}).alpha(1);
}

void NewSNGHallScreen::markRecommended() {
    // The chips are read at this moment, and they alone decide. Whether the list on show holds
    // that tier plays no part.
    _factory.setMark(ITEM_CLASSES[recommendedTier(userField("money").toLong())]);
}

void NewSNGHallScreen::showLoading(bool isLoading) {
    // The spinner is made for the first load and then kept: the end of a load only takes it off
    // the screen, and the next one adds it again. An end without a start finds none and does
    // nothing.
    if (!isLoading) {
        if (_spinner)
            _spinner->removeFromParent();
        return;
    }
    if (!_spinner)
        _spinner = make<Juhua>();
    addChild(_spinner);
    _spinner->centerAt({stageWidth() / 2, stageHeight() / 2});
    // The message belongs to the previous result, so it goes as soon as a new load begins.
    _noMatch->setVisible(false);
}

// The login's end empties the list, and the hall forgets the player with it.
void NewSNGHallScreen::showList(const Ref<KnockoutHallList>& list) {
    // A null list has two meanings: without user data the login is over, and with it the tiers on
    // show simply stay as they are.
    if (!list && !userData())
        return forgetPlayer();
    if (!list)
        return;
    // Two kinds of list concern the hall; one with another tab changes nothing.
    if (list->tab == KnockoutHallList::MATCH_KNOCKOUT) {
        _tiers = list->data;
        return showTiers();
    }
    if (list->tab == KnockoutHallList::MATCH_NOT_FOUND) {
        hideItems();
        _noMatch->setVisible(true);
    }
}

// A fresh list, like the toggle, shows only the tiers that it holds.
void NewSNGHallScreen::showTiers() {
    hideItems();
    // While nine is chosen, a record of type 7 with tableNum 9 fills _items[2]. The range check
    // protects that index. If two records give the same tier, the later one stays on show.
    for (const auto& record : _tiers) {
        const int tier = tierOf(*record);
        if (record->tableNum != _seats || tier < 1 || tier > TIERS)
            continue;
        _items[tier - 1]->setVisible(true);
        _items[tier - 1]->showInfo(*record);
    }
}

void NewSNGHallScreen::hideItems() {
    for (const auto& item : _items)
        item->setVisible(false);
}

void NewSNGHallScreen::onSeatsChanged() {
    const bool isNine = _toggle->tabSelectedIndex() == 1;
    // Set before the title and showTiers(), since both read it.
    _seats = isNine ? 9 : 5;
    // Only the player's own switch is told; the one at logout is not.
    if (isOnStage())
        Utils::showTopTipById(isNine ? "NEW_HALL.NINE_TIPS" : "NEW_HALL.FIVE_TIPS");
    _title->setText(Localization::getText("KNOCKOUT.KNOCKOUT_TITLE", _seats));
    showTiers();
}

// The standing ends with the login.
void NewSNGHallScreen::showStanding(const Ref<SngMttVO>& standing) {
    if (standing)
        _bar->showInfo(*standing);
    else
        _bar->clear();
}

void NewSNGHallScreen::enterTable(const RoomInfo& table) {
    // The room's data goes out first, and the game room is asked for one callLater() step later.
    context().dispatchEventWith(
        CommandEventNames::PREPARE_LOGIN_ROOM,
        {.playNow = false, .enterFrom = RequestLoginData::SNG_HALL, .roomInfo = table});
    taskExecutor().callLater({this, &NewSNGHallScreen::goToGameRoom}, 1);
}

void NewSNGHallScreen::onBackKey() {
    // The back key and the header's return share this path, so one press either closes a pop-up or
    // leaves the hall, not both.
    leave();
}

// A pop-up over the hall closes first.
void NewSNGHallScreen::leave() {
    if (UIControl::instance().removeTopPopup())
        return;
    _factory.disposeItems();
    taskExecutor().callLater({this, &NewSNGHallScreen::goToMainPage}, 1);
}

void NewSNGHallScreen::goToGameRoom() {
    dispatchEventWith(ScreenNavEventNames::KNOCKOUT_HALL_2_GAME_ROOM);
}

void NewSNGHallScreen::goToMainPage() {
    // The first event reaches listeners on the screen itself, the second those on the shared
    // context.
    dispatchEventWith(ScreenNavEventNames::KNOCKOUT_HALL_2_MAIN_PAGE);
    context().dispatchEventWith(ScreenNavEventNames::KNOCKOUT_HALL_2_MAIN_PAGE);
}

} // namespace cardora
