/*
 * Shows the list of activities above the table, sized to the rows that apply and anchored at the
 * lower right. Each showing checks the box and the pot against the current table, lays out what is
 * known and asks the server again; the reply then fills the activity rows. `_rows` keeps its
 * places by row id, and `_order` alone says in which sequence they appear. A press on the table or
 * a hide event takes the page off the stage, but its rows and records remain for the next showing.
 */
#include "features/minigames/corner/RoomActListPage.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/corner/RoomActListItem.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "features/tabletop/TableScreen.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin PANEL{"setting-panel-background", QRectF{10, 20, 10, 10}};
constexpr double SEPARATOR_WIDTH = 344;
constexpr double SEPARATOR_X = 8;
constexpr double PANEL_FOOT = 14;
constexpr double EMPTY_HEIGHT = 60;
constexpr QPointF EMPTY_TEXT{10, 10};
/// The list's lower right corner, from the screen's.
constexpr QPointF CORNER_OFFSET{8, 160};
// Entries beyond the third stay in `_records` but get no row.
constexpr int ACTIVITY_ROWS = 3;

// Turns one entry of the reply into a row's record. Progress counts only when "pb" is 1; then 3 of
// 3 marks a waiting reward and 2 of 3 does not. Without it count stays -1 and target 0, and no
// reward is marked. The parsed entry goes along because the row needs its id and picture.
[[nodiscard]] RoomActListData recordOf(const Value& entry) {
    RoomActListData record;
    record.actName = entry["title"].toString();
    if (entry.has("pb"))
        record.hasProgress = entry["pb"].toInt() == 1;
    if (record.hasProgress) {
        record.count = entry["count"].toNumber();
        record.target = entry["target"].toNumber();
        record.hasRewardBtn = record.count >= record.target;
    }
    ActivityNewestVO activity;
    activity.parseObeject(entry);
    record.activityData = activity;
    return record;
}

} // namespace

// The events are heard from construction on, before the page is first shown and its rows exist, so
// their handlers must cope with that.
RoomActListPage::RoomActListPage(TableScreen& screen) : _screen(screen) {
    context().addEventListener(UIEventNames::ROOM_ACTIVITY_PAGE_HIDE, {this, &RoomActListPage::hideActPage});
    context().addEventListener(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_FINISHED,
                               {this, &RoomActListPage::markTreasureRow});
    addedToStage.add({this, &RoomActListPage::onAdded});
    removedFromStage.add({this, [this] { _whileOnStage.dropCallbacks(); }});
    // The list hangs on the stage above the table, so the table takes it along when it leaves.
    screen.removedFromStage.add({this, &RoomActListPage::hideActPage});
}

void RoomActListPage::initialize() {
    _panel = PANEL.addTo(*this);
    // Flipped upside down, the panel is drawn upwards from its y, which is why layOut puts y at
    // the full height.
    _panel->setScaleY(-1);
    for (int i = 0; i < ROWS - 1; ++i) {
        const auto separator = add<Image>("setting-panel-split");
        separator->setWidth(layoutScale(SEPARATOR_WIDTH));
        separator->setX(layoutScale(SEPARATOR_X));
        _separators.push_back(separator);
    }
    // The index is also the row's id, so the rows must never be sorted in this array.
    for (int i = 0; i < ROWS; ++i)
        _rows[i] = add<RoomActListItem>(i, WIDTH, ROW_HEIGHT);
    _emptyText = add<Label>(Localization::getText("ROOM.NO_ACTIVITY"), textStyles().main_winTFmt);
    _emptyText->setPosition(layoutScale(EMPTY_TEXT));
    _emptyText->setTouchable(false);
    requestList();
}

// Works as a switch: a second call while the list is open closes it.
void RoomActListPage::showActPage() {
    if (isOnStage())
        return hideActPage();
    stage().addChild(refTo(this));
}

void RoomActListPage::hideActPage() {
    removeFromParent();
}

void RoomActListPage::onAdded() {
    // Held by `_whileOnStage`, so the table's touches matter only while the list is open.
    _screen.touched.add({&_whileOnStage, [this](const Touch& touch) { onScreenTouch(touch); }});
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    // Without a user or login data both rows are hidden, and `table` is not read.
    const bool hasUser = userData() != nullptr && table != nullptr;
    _rows[RoomActListItem::TREASURE]->setVisible(hasUser && TreasureBox::checkEnabled(*table));
    _rows[RoomActListItem::LOTTO]->setVisible(hasUser && SuperLottoEntry::checkEnabled(*table));
    // A hidden treasure row takes its box off the stage, so that it plays no part in the box's requests.
    if (!_rows[RoomActListItem::TREASURE]->isVisible())
        _rows[RoomActListItem::TREASURE]->removeFromParent();
    else if (!_rows[RoomActListItem::TREASURE]->parent())
        addChild(_rows[RoomActListItem::TREASURE]);
    // Hands each row its own record again to force a redraw, since the box's readiness may have
    // changed while the list was closed.
    for (const Ref<RoomActListItem>& row : _rows)
        row->setData(row->data());
    requestList();
    // Places the rows already known without waiting for the reply, which lays them out again.
    layOut();
}

void RoomActListPage::onScreenTouch(const Touch& touch) {
    // Reacts to the start of a press, without waiting for a full tap.
    if (touch.began())
        hideActPage();
}

void RoomActListPage::markTreasureRow() {
    const Ref<RoomActListItem>& row = _rows[RoomActListItem::TREASURE];
    // The box can finish before the page has made its rows.
    if (!row)
        return;
    RoomActListData record = row->data();
    // Lets order() put the row among those with a waiting reward when the next list arrives; the
    // row's own button goes by the box's state.
    record.hasRewardBtn = true;
    row->setData(record);
}

// The list

// A time-out keeps the rows as they are, where the error path would hide them.
void RoomActListPage::requestList() {
    httpService().POST({{"mod", "act"}, {"act", "list"}}, {this, &RoomActListPage::onList},
                       {this, &RoomActListPage::onListFailed}, {this, [] {}});
}

// An absent value counts as a failure and hides the activity rows, while any other reply that is
// not an array changes nothing. An array replaces all records: two entries fill the first two
// activity rows and hide the third, and an empty one hides all three.
void RoomActListPage::onList(const QString& reply) {
    const Value list = Value::parse(reply);
    if (list.isAbsent())
        return onListFailed();
    if (!list.isArray())
        return;
    _records.clear();
    for (const Value& entry : list.items())
        _records.push_back(recordOf(entry));
    for (int k = 0; k < ACTIVITY_ROWS; ++k) {
        const Ref<RoomActListItem>& row = _rows[RoomActListItem::FIRST_ACTIVITY + k];
        const bool hasEntry = k < int(_records.size());
        row->setVisible(hasEntry);
        if (hasEntry)
            row->setData(_records[k]);
    }
    // Needs the new visibility and records from the loop above, and layOut needs its result.
    order();
    _hasReply = true;
    layOut();
}

void RoomActListPage::onListFailed() {
    for (int k = 0; k < ACTIVITY_ROWS; ++k)
        _rows[RoomActListItem::FIRST_ACTIVITY + k]->setVisible(false);
    if (_hasReply)
        layOut();
}

// Puts visible rows with a waiting reward first and keeps the sequence within both groups. With
// five rows and rewards at 0 and 3, the order is 0, 3, 1, 2, 4. Hidden rows go with the others, so
// every index appears exactly once and `_order` is filled completely.
void RoomActListPage::order() {
    std::vector<int> waiting;
    std::vector<int> others;
    for (int i = 0; i < ROWS; ++i) {
        const bool isWaiting = _rows[i]->isVisible() && _rows[i]->data().hasRewardBtn;
        (isWaiting ? waiting : others).push_back(i);
    }
    waiting.insert(waiting.end(), others.begin(), others.end());
    std::ranges::copy(waiting, _order.begin());
}

std::vector<Ref<RoomActListItem>> RoomActListPage::orderedRows() const {
    std::vector<Ref<RoomActListItem>> rows;
    for (const int index : _order)
        rows.push_back(_rows[index]);
    return rows;
}

std::vector<Ref<RoomActListItem>> RoomActListPage::shownRows() const {
    std::vector<Ref<RoomActListItem>> rows;
    for (const Ref<RoomActListItem>& row : orderedRows()) {
        // The treasure row may have been taken off the page, so being visible is not enough.
        if (row->isVisible() && row->parent())
            rows.push_back(row);
    }
    return rows;
}

int RoomActListPage::separatorsShown() const {
    return int(std::ranges::count_if(_separators, [](const Ref<Image>& line) { return line->isVisible(); }));
}

bool RoomActListPage::isEmptyTextShown() const {
    return _emptyText && _emptyText->isVisible();
}

// Laid out at every showing too, before the first answer of the run as well.
void RoomActListPage::layOut() {
    const std::vector<Ref<RoomActListItem>> rows = shownRows();
    const int count = int(rows.size());
    for (int i = 0; i < count; ++i)
        rows[i]->setPosition(0, layoutScale(ROW_HEIGHT) * i);
    for (int i = 0; i < int(_separators.size()); ++i) {
        // Lines stand only between rows: three rows show the first two, and one row or none shows
        // no line.
        _separators[i]->setVisible(i < count - 1);
        _separators[i]->setY(layoutScale(ROW_HEIGHT) * (i + 1));
    }
    const double height =
        count > 0 ? layoutScale(ROW_HEIGHT * count + PANEL_FOOT) : layoutScale(EMPTY_HEIGHT);
    _emptyText->setVisible(count == 0);
    _panel->setSize(layoutScale(WIDTH), height);
    // The flipped panel reaches from here up to 0 and so covers the page.
    _panel->setY(height);
    setSize(layoutScale(WIDTH), height);
    // The lower right corner stays fixed and the list grows upwards. On a stage 600 high at a
    // scale of 1, a list 200 high starts at 600 - 160 - 200 = 240 and ends at 440. The width is
    // read here, so setSize comes first.
    setPosition(stageWidth() - layoutScale(CORNER_OFFSET.x()) - width(),
                stageHeight() - layoutScale(CORNER_OFFSET.y()) - height);
}

} // namespace cardora
