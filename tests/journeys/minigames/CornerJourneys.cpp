/*
 * Drives a client at a cash table through the corner slot, which takes turns between treasure box,
 * lucky pot and activities, and through the activity list that the slot opens. A fixture prepares
 * the login values, the box's ladder and a record of the popup events heard; the tests then sit
 * down, tap or dispatch events, and advance the clock. What they check comes from the stage, from
 * the static state of the treasure box and from the dev server's journal and world. Scripted
 * answers have to be in place before the step that sends the request, which is why tests set them
 * before sitting down or before opening the list.
 */
#include "devserver/features/LuckyPot.h"
#include "devserver/features/TreasureBoxes.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "features/minigames/corner/RoomActActivityIcon.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/corner/RoomActListItem.h"
#include "features/minigames/corner/RoomActListPage.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "features/minigames/treasure/TreasureBox.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"
#include "ui/hub/UIControl.h"
#include "util/Formatter.h"

#include <functional>

namespace cardora {

namespace {

// Builds one activity as the list reply carries it. The three progress keys go in together or not
// at all: {{1.5, 3}} adds pb 1, count 1.5 and target 3, while an entry without progress has none
// of them.
Value entry(int actid, const QString& title, std::optional<std::pair<double, double>> progress = {}) {
    Value activity = Value::object({{"actid", actid}, {"title", title}, {"img4", ""}});
    if (progress) {
        activity.set("pb", 1);
        activity.set("count", progress->first);
        activity.set("target", progress->second);
    }
    return activity;
}

/// At a cash table with the treasure box, the lucky pot and the activities.
class TableCorner : public TableJourney {
protected:
    // The login values and the ladder are set here because the tests sit down only afterwards. A
    // ladder step pairs the seconds to wait with the reward, so {125, 5'000} is a box of 5,000
    // after 125 seconds. A test that needs other steps replaces the ladder before it sits down.
    void SetUp() override {
        TableJourney::SetUp();
        server.nextLogin("superLotto", 1);
        server.nextLogin("superLottoSB", 0);
        server.player().state.get<devserver::TreasureBoxes>().ladder = {{125, 5'000}};
        // The lambda takes its own copy of the event, since the braced list it comes from is gone
        // once the loop ends.
        for (const auto& event :
             {UIEventNames::SHOW_SUPER_LOTTO_POPUP, UIEventNames::DIDMOND_WINNER_REWARD_POPUP,
              UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD})
            context().addEventListener(event, {this, [this, event] {
                                                   heard << QString::fromUtf8(event.name.data(),
                                                                              qsizetype(event.name.size()));
                                               }});
        // This event gets its own listener because its tab matters. Tab 2 is noted as
        // "SHOW_ACT_NEWEST 2", and a missing tab as -1, so that it can't pass for tab 0.
        context().addEventListener(UIEventNames::SHOW_ACT_NEWEST,
                                   {this, [this](std::optional<int> tab) {
                                        heard << QString("SHOW_ACT_NEWEST %1").arg(tab.value_or(-1));
                                    }});
    }

    // Waits for a countdown above zero as the sign that the box's answer has come, so the ladder's
    // first step needs a positive time; a first step of 0 seconds would give this wait nothing to
    // see.
    void sitAtCornerTable() {
        sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
        waitUntil([] { return TreasureBox::remainTime() > 0; }, "the box's answer");
        advance(200ms);
    }

    [[nodiscard]] Ref<RoomActContainer> corner() const { return find<RoomActContainer>(); }
    void tapCorner() { tapAt(corner()->localToGlobal() + QPointF(layoutScale(20.0), layoutScale(20.0))); }

    // Returns null while no list is on the stage, which the tests use as the sign that it is
    // closed. If several are found, the last one counts.
    [[nodiscard]] Ref<RoomActListPage> list() const {
        const auto found = findAll(ofType<RoomActListPage>());
        return found.empty() ? nullptr : refCast<RoomActListPage>(found.back());
    }

    void answerList(const Value& entries) { server.on("act/list").reply(entries); }

    /// Closes what a row opened over the table, and taps the corner again.
    void reopenTheList() {
        advance(1s);
        UIControl::instance().removeAllPopup();
        advance(500ms);
        tapCorner();
        advance(300ms);
    }

    // Titles in the order the rows are shown. It reads through list() without a check, so the list
    // has to be open.
    [[nodiscard]] QStringList rowTitles() const {
        QStringList titles;
        for (const auto& row : list()->shownRows())
            titles << row->data().actName;
        return titles;
    }

    // Popup events in order of arrival, added to for the whole test, so a comparison with the full
    // list also proves that no other recorded event came earlier.
    QStringList heard;
};

} // namespace

TEST_F(TableCorner, TheCornerTakesTurnsEveryThirtySeconds) {
    sitAtCornerTable();
    const auto theCorner = corner();
    ASSERT_EQ(theCorner->entries().size(), 3u);
    // Before its first answer the box drew ready, which holds the corner on it.
    EXPECT_FALSE(theCorner->isCycling());
    // The reward event ends the hold on the box, and the turns are counted from here.
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_USER_RECEIVED_REWARD);
    EXPECT_TRUE(theCorner->isCycling());
    EXPECT_TRUE(theCorner->treasureBox()->isVisible());
    // The change from one entry to the next takes time: the box is checked as gone at 31 s and the
    // pot as visible at 32 s. The two extra seconds carry over, so the later checks fall at 62 s
    // and 92 s, each 2 s past a turn.
    advance(30s);
    advance(1s);
    EXPECT_FALSE(theCorner->treasureBox()->isVisible());
    advance(1s);
    EXPECT_TRUE(theCorner->lottoEntry()->isVisible());
    EXPECT_EQ(theCorner->currentIndex(), 1);
    shot("minigames/corner-lotto");
    advance(30s);
    EXPECT_TRUE(theCorner->activityIcon()->isVisible());
    // The lucky pot and the activity icon stand in the slot's lower right corner.
    const QPointF slotCorner = layoutScale(QPointF(64, 64));
    EXPECT_EQ(theCorner->lottoEntry()->boundsIn(*theCorner).bottomRight(), slotCorner);
    EXPECT_EQ(theCorner->activityIcon()->boundsIn(*theCorner).bottomRight(), slotCorner);
    advance(30s);
    EXPECT_TRUE(theCorner->treasureBox()->isVisible());

    // A finished task interrupts the turns: the corner jumps from the box to the activity icon and
    // stays there.
    context().dispatchEventWith(UIEventNames::SYSTEM_NOTICE_TASK_FINISHED, 1);
    EXPECT_TRUE(theCorner->activityIcon()->isVisible());
    EXPECT_FALSE(theCorner->isCycling());
    // The highlight pulses, so it is checked near both ends: almost opaque after 2.4 s, almost
    // clear after 4 s.
    advance(2400ms);
    EXPECT_GT(theCorner->highlight()->alpha(), 0.9);
    advance(1600ms);
    EXPECT_LT(theCorner->highlight()->alpha(), 0.1);
    shot("minigames/corner-task");
}

TEST_F(TableCorner, ATapOpensTheListWithTheRowsWhoseRewardWaitsFirst) {
    // Only 5/5 has reached its target, so id 1 moves ahead of the table's own two rows, while
    // 1.5/3 and 19,950/20,000 stay behind them. Ids 4 and 5 are expected to be left out; missing
    // progress is not what hides them, as id 3 is shown without any in other tests.
    answerList(Value::array({entry(3, "Giờ vàng", {{1.5, 3}}), entry(17, "Kim cương", {{19'950, 20'000}}),
                             entry(1, "Tuần lễ vàng", {{5, 5}}), entry(4, "Thứ tư"), entry(5, "Thứ năm")}));
    sitAtCornerTable();
    // Both counts are taken after sitting down, so that requests and clicks from before the tap
    // don't enter the comparison.
    const int asked = server.journal().count("act/list");
    const int clicks = sounds().count("ButtonClick");
    tapCorner();
    waitUntil([this] { return list() != nullptr; }, "the list");
    EXPECT_EQ(sounds().count("ButtonClick"), clicks + 1);
    advance(300ms);
    EXPECT_EQ(server.journal().count("act/list"), asked + 2) << "the first showing asks twice";
    EXPECT_EQ(rowTitles(),
              (QStringList{"Tuần lễ vàng", Localization::getText("ROOM.ROOM_ACTIVITY_TREASUER_BOX_TITLE"),
                           Localization::getText("LOTTO.TITLE"), "Giờ vàng", "Kim cương"}));
    const auto first = list()->shownRows().front();
    EXPECT_EQ(first->progressText(), "5/5");
    EXPECT_EQ(list()->shownRows()[3]->progressText(), "1.5/3") << "a fractional count is written whole";
    EXPECT_EQ(list()->shownRows()[4]->progressText(), "19,950/20,000") << "and never rounded to its target";
    EXPECT_TRUE(first->isRewardButtonShown());
    // Separators stand only between rows, so five rows have four.
    EXPECT_EQ(list()->separatorsShown(), 4);
    // Sells a ticket while the list is open, to make the pool change under a row already drawn.
    // The expected number is read back from the server, and the search is limited to the list so
    // that the same number elsewhere doesn't count.
    devserver::sellLuckyPotTicket(server.world(), 1'250'000);
    advance(300ms);
    const qint64 pool = server.world().state.get<devserver::LuckyPot>().pool;
    EXPECT_TRUE(sees(text(Formatter::formatBigNumber(double(pool))).within(ofType<RoomActListPage>())))
        << "the lucky pot's row follows the pool";
    shot("minigames/activity-list");

    // Row 4 is the activity with id 17, which has a popup of its own; the activities tapped
    // further down lead to a tab of the activity centre instead, id 3 to tab 0 and id 1 to tab 2.
    tap(exactly(list()->shownRows()[4]));
    EXPECT_EQ(heard, QStringList{"DIDMOND_WINNER_REWARD_POPUP"});
    EXPECT_EQ(list(), nullptr) << "a tap on a row closes the list";

    // The diamond activity has opened over the table.
    reopenTheList();
    ASSERT_NE(list(), nullptr);
    tap(exactly(list()->shownRows()[3]));
    EXPECT_EQ(heard.last(), "SHOW_ACT_NEWEST 0");
    // The activity centre opens over the table.
    reopenTheList();
    ASSERT_NE(list(), nullptr);
    tap(exactly(list()->shownRows().front()->rewardButton()));
    EXPECT_EQ(heard.last(), "SHOW_ACT_NEWEST 2");
}

// A list that cannot be read, or a request that failed, hides the activity rows and keeps the table's own
// two; a time-out changes nothing.
TEST_F(TableCorner, AnUnreadableOrFailedListHidesTheActivitiesAndATimeOutKeepsThem) {
    const Value activities = Value::array({entry(3, "Giờ vàng"), entry(1, "Tuần lễ vàng", {{2, 5}})});
    const struct {
        const char* what;
        std::function<void(devserver::Override&)> answer;
        bool keepsActivities;
    } cases[] = {
        {"an answer that is not JSON", [](devserver::Override& next) { next.rubbish(); }, false},
        {"a failed request", [](devserver::Override& next) { next.refuse(); }, false},
        {"a time-out", [](devserver::Override& next) { next.silence(); }, true},
    };
    // Extra answers are queued ahead because the first showing of the list sends two requests by
    // itself, more than the one the loop queues for each opening.
    server.on("act/list").reply(activities).times(2);
    sitAtCornerTable();
    const QStringList tableRows{Localization::getText("ROOM.ROOM_ACTIVITY_TREASUER_BOX_TITLE"),
                                Localization::getText("LOTTO.TITLE")};
    const QStringList allRows = tableRows + QStringList{"Giờ vàng", "Tuần lễ vàng"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A tap on the corner closes an open list. The previous case leaves its list open, so it
        // has to be closed before the next tap can open one; in the first pass there is none.
        if (list())
            tapCorner();
        // Each case starts from a good answer, so that there are activity rows to keep or to hide.
        // It also shows that the rows come back after a failure.
        server.on("act/list").reply(activities).once();
        tapCorner();
        advance(500ms);
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(rowTitles(), allRows);

        // Closes the list, queues the bad answer, then opens it again; the answer has to be queued
        // before the opening that sends the request.
        tapCorner();
        c.answer(server.on("act/list").once());
        tapCorner();
        advance(500ms);
        ASSERT_NE(list(), nullptr);
        EXPECT_EQ(rowTitles(), c.keepsActivities ? allRows : tableRows);
    }
}

// The pool is told as the player sits down, long before the list is first opened.
TEST_F(TableCorner, TheLuckyPotRowShowsThePoolToldBeforeTheListOpened) {
    answerList(Value::array({entry(3, "Giờ vàng")}));
    sitAtCornerTable();
    // Makes sure the pool is in the model before the list exists, so the row is tested on a value
    // it was not there to hear announced.
    waitUntil([] { return model().hasData(ModelKeys::LOTTO_POOL); }, "the pool");
    tapCorner();
    waitUntil([this] { return list() != nullptr; }, "the list");
    advance(300ms);
    const qint64 pool = server.world().state.get<devserver::LuckyPot>().pool;
    EXPECT_TRUE(sees(text(Formatter::formatBigNumber(double(pool))).within(ofType<RoomActListPage>())));
    shot("minigames/activity-list-pool");
}

TEST_F(TableCorner, TheTreasureRowTipsAndATapOnTheTableClosesTheList) {
    answerList(Value::array());
    sitAtCornerTable();
    tapCorner();
    advance(300ms);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->shownRows().size(), 2u);
    QStringList keys;
    context().addEventListener(UIEventNames::SHOW_TOP_TIP, {this, [&keys](const TopTipRequest& tip) {
                                                                keys << tip.key + " " + tip.message;
                                                            }});
    // Only the minutes are compared, so a second passing does no harm: anything from 120 to 125
    // seconds gives "02". The single leading zero fits times below ten minutes.
    const int remain = TreasureBox::remainTime();
    tap(exactly(list()->shownRows()[0]));
    ASSERT_EQ(keys.size(), 1);
    // The space at the end belongs to the check: key and message are joined by one, so a longer
    // key with the same beginning would not match.
    EXPECT_TRUE(keys[0].startsWith("ROOM.TREASURE_BOX_NOT_REWARD "));
    EXPECT_TRUE(keys[0].contains(QString("0%1").arg(remain / 60))) << keys[0].toStdString();
    EXPECT_TRUE(keys[0].contains("5,000"));
    EXPECT_EQ(list(), nullptr);
}

// Each tap on the treasure row tells why the box cannot be claimed, or claims it at 0; with the list open
// both pictures of the box are on the stage, and each change still goes to the server once.
TEST_F(TableCorner, TheTreasureRowTellsWhatTheBoxWaitsForAndClaimsItAtZero) {
    // Two boxes: 5,000 after three seconds, then 7,000 with no wait. The second can be claimed
    // without advancing the clock, and claiming it finishes the ladder.
    server.player().state.get<devserver::TreasureBoxes>().ladder = {{3, 5'000}, {0, 7'000}};
    answerList(Value::array());
    QStringList tips;
    context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                               {this, [&tips](const TopTipRequest& tip) { tips << tip.message; }});
    // Opens the list by its event instead of a tap on the corner. A failed ASSERT in here leaves
    // only the lambda, not the test.
    const auto openList = [this] {
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_OPEN);
        advance(300ms);
        ASSERT_NE(list(), nullptr);
    };
    const auto tapTreasureRow = [this] {
        for (const auto& row : list()->shownRows()) {
            if (row->actID() == RoomActListItem::TREASURE)
                tap(exactly(row));
        }
        EXPECT_EQ(list(), nullptr) << "a tap on a row closes the list";
        advance(500ms);
    };
    // Counts all requests of one kind in the journal, not just those since the last step. The
    // repeated checks at the end therefore show that claiming and standing up caused no further
    // get, sit or stand.
    const auto posts = [this](const char* act) {
        return server.journal().count(QString("treasureBox/") + act);
    };

    sitAtCornerTable();
    openList();
    EXPECT_EQ(posts("get"), 1);
    EXPECT_EQ(posts("sit"), 1);
    tapTreasureRow();
    ASSERT_FALSE(tips.isEmpty());
    // The seconds are padded to two digits, so 2 is told as "02"; the minutes are "00" because the
    // step lasts only three seconds.
    EXPECT_EQ(tips.last(), Localization::getText(
                               "ROOM.TREASURE_BOX_NOT_REWARD", "00",
                               QString("%1").arg(TreasureBox::remainTime(), 2, 10, QChar('0')), "5,000"));

    advance(3s);
    ASSERT_EQ(TreasureBox::remainTime(), 0);
    openList();
    shot("minigames/activity-list-box-ready");
    tapTreasureRow();
    EXPECT_EQ(heard.count("ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD"), 1);
    EXPECT_EQ(posts("reward"), 1);
    EXPECT_TRUE(tips.contains(Localization::getText("ROOM.TREASURE_BOX_REWARD", "5,000")));

    openList();
    // Stands up while the list is open, so the row has to follow the change instead of telling
    // what held when it was opened.
    context().dispatchEventWith(CommandEventNames::USER_STAND_UP);
    waitUntil([] { return !TreasureBox::isSitDown(); }, "standing");
    EXPECT_EQ(posts("stand"), 1);
    tapTreasureRow();
    EXPECT_EQ(tips.last(), Localization::getText("ROOM.TREASURE_BOX_NOT_SIT_DOWN"));

    openList();
    // Claims by the event, since a tap on the row only gives a tip while the player stands. The
    // list is open again, and the total of two shows that this claim too was sent once.
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
    waitUntil([] { return TreasureBox::isFinished(); }, "the last box");
    EXPECT_EQ(posts("reward"), 2);
    // The player is still standing, so this also fixes the order of the reasons: finished comes
    // before not sitting.
    tapTreasureRow();
    EXPECT_EQ(tips.last(), Localization::getText("ROOM.TREASURE_BOX_FINISHED"));
    EXPECT_EQ(posts("get"), 1);
    EXPECT_EQ(posts("sit"), 1);
    EXPECT_EQ(posts("stand"), 1);
}

// The next account's list shows none of the last one's activities, even when its own list is slow to come.
TEST_F(TableCorner, TheNextAccountsListKeepsNothingOfTheLastOnes) {
    answerList(Value::array({entry(3, "Giờ vàng"), entry(1, "Tuần lễ vàng", {{5, 5}})}));
    sitAtCornerTable();
    tapCorner();
    advance(300ms);
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(rowTitles().contains("Giờ vàng"));
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    EXPECT_EQ(list(), nullptr) << "the open list leaves with the table, so that it never lies over the login";

    // The cookie is changed between logout and the next login, so that sitting down again brings
    // in another account.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:42");
    // A time-out leaves the rows as they were, so with no answer any row left over from the last
    // account would still be shown.
    server.on("act/list").silence();
    sitAtCornerTable();
    tapCorner();
    advance(300ms);
    ASSERT_NE(list(), nullptr);
    advance(40s);
    for (const QString title : {"Giờ vàng", "Tuần lễ vàng"})
        EXPECT_FALSE(rowTitles().contains(title)) << title.toStdString();
}

TEST_F(TableCorner, AnEmptyListAtATableWithoutEntriesShowsTheEmptyPanel) {
    // Replaces the value set in SetUp, so the table offers no entries of its own and the empty
    // reply leaves the list without a single row.
    server.nextLogin("superLotto", 0);
    server.nextLogin("RoomAct", 0);
    answerList(Value::array());
    // Sits down directly, because sitAtCornerTable would wait for the box's countdown.
    sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
    advance(500ms);
    context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_PAGE_OPEN);
    advance(300ms);
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(list()->isEmptyTextShown());
    EXPECT_EQ(list()->height(), layoutScale(60.0));
    shot("minigames/activity-list-empty");
    tapAt(at(400, 300));
    EXPECT_EQ(list(), nullptr);
}

// The servers' activity pictures, twice the size of their place here, take their place in the middle of the
// row once they arrive.
TEST_F(TableCorner, AnActivitysPictureKeepsToItsPlaceInItsRow) {
    // No list is scripted here; the rows come from the dev server's own answer.
    sitAtCornerTable();
    tapCorner();
    waitUntil([this] { return list() != nullptr; }, "the list");
    // The only square picture of an activity's row.
    const auto pictureOf = [&](const Ref<RoomActListItem>& row) -> Ref<DisplayObject> {
        // Pictures without a width are passed over: one that has not arrived could otherwise count
        // as square at 0 by 0. Null therefore means "not there yet", and the caller waits on it.
        for (const auto& image : findAll(ofType<Image>().within(exactly(row))))
            if (image->width() > 0 && qFuzzyCompare(image->width(), image->height()))
                return image;
        return nullptr;
    };
    const auto rows = list()->shownRows();
    ASSERT_EQ(rows.size(), 5U);
    // Skips the treasure box and the lucky pot, which hold the first two places as long as no
    // activity in the reply has a reward waiting.
    for (const auto& row : std::vector(rows.begin() + 2, rows.end())) {
        waitUntil([&] { return pictureOf(row) != nullptr; }, "the activity's picture");
        const QRectF picture = pictureOf(row)->boundsIn(*row);
        EXPECT_EQ(picture.size(), layoutScale(QSizeF(50, 50))) << row->data().actName.toStdString();
        // The middle of the picture may lie up to 8 layout units above or below the middle of the
        // row.
        EXPECT_NEAR(picture.center().y(), row->height() / 2, layoutScale(8.0))
            << row->data().actName.toStdString();
    }
    shot("minigames/activity-list-pictures");
}

} // namespace cardora
