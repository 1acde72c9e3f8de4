/*
 * Checks how records for rankings, matches, friends, tasks and activities read loosely typed JSON.
 * Numbers may come as text, and fields may be missing. Tasks and activities can be parsed
 * repeatedly into the same object, so their tests also fix which fields outlive a reply that omits
 * them.
 */
#include "domain/activity/ActivityNewestVO.h"
#include "domain/activity/TaskVO.h"
#include "domain/match/MatchEntry.h"
#include "domain/social/FriendVO.h"
#include "domain/social/RankingVO.h"
#include "platform/core/Value.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace cardora {

TEST(RankingVO, FallsBackWhereARowIsIncomplete) {
    // A score of 0 gives way to money, so the total is 500. Three wins without a lose field give 0
    // percent, and tid 4 reads as 0 in this row, which has an ip but no port.
    const RankingVO sparse(Value::parse(R"({"uid":"7","score":0,"money":500,"win":3,"ip":"a","tid":4})"));
    EXPECT_EQ(sparse.chipTotal, 500);
    EXPECT_EQ(sparse.level, 1);
    EXPECT_EQ(sparse.winPercent, 0);
    EXPECT_EQ(sparse.tid, 0);

    // With a score present, money is ignored. Two wins in three games are 66.67 percent, cut to
    // 66.
    const Value row = Value::parse(R"({"score":9,"money":5,"ach":3,"win":2,"lose":1,"stat":-1})");
    EXPECT_EQ(RankingVO(row).chipTotal, 9);
    EXPECT_EQ(RankingVO(row, RankingVO::Measure::Achievements).chipTotal, 3);
    EXPECT_EQ(RankingVO(row).winPercent, 66);
    EXPECT_EQ(RankingVO(row).upOrDown, RankingVO::Trend::Down);
}

TEST(MatchEntry, ShowsAStartInUnixSecondsAsTheClockReadsItAndTextAsItStands) {
    // The date is built in local time, so 20:30 is expected whatever zone the machine runs in.
    const qint64 start = QDateTime(QDate(2026, 12, 29), QTime(20, 30)).toSecsSinceEpoch();
    const std::pair<Value, QString> cases[] = {
        {Value(double(start)), "20:30 29/12"},
        {Value(QString::number(start)), "20:30 29/12"},
        {Value("21:00"), "21:00"},
        {Value(), ""},
    };
    for (const auto& [time, shown] : cases) {
        Value entry = Value::object({{"ip", "10.0.0.9"}, {"port", 9001}});
        entry.set("time", time);
        EXPECT_EQ(MatchEntry::parse(entry).time, shown) << time.toString().toStdString();
    }
}

TEST(FriendVO, CanBeFollowedOnlyToASupportedCashTable) {
    // The first row passes with its numbers sent as text. The others fail on tab 3, flag 8 and
    // type 2 in turn.
    const std::pair<const char*, bool> cases[] = {
        {R"({"type":"1","tab":"1","flag":"2"})", true},
        {R"({"type":1,"tab":3,"flag":1})", false},
        {R"({"type":1,"tab":1,"flag":8})", false},
        {R"({"type":2,"tab":1,"flag":1})", false},
    };
    for (const auto& [json, canFollow] : cases) {
        FriendVO record;
        record.parse(Value::parse(json));
        EXPECT_EQ(record.isSupportTable(), canFollow) << json;
    }
}

TEST(TaskVO, KeepsWhatASecondReplyLeavesOutAndLetsCanGetDecide) {
    // The second reply keeps status, special and the icon but clears the name. Progress 3 from
    // before any parse, over target 5, gives the ratio 0.6.
    TaskVO task{.progress = 3};
    task.parse(Value::parse(R"({"name":"a","status":2,"special":1,"url":"x.png"})"));
    task.parse(Value::parse(R"({"target":"5"})"));
    EXPECT_EQ(task.status, TaskVO::STATUS_FINISHED);
    EXPECT_TRUE(task.special && task.iconUrl == "x.png" && task.name.isEmpty());
    EXPECT_DOUBLE_EQ(task.ratio(), 0.6);
    EXPECT_TRUE(TaskVO::compareStatus(task, {}));

    // canGet outweighs the finished status sent beside it. As a sort order, compareStatus puts
    // finished tasks before a fresh one, and a fresh one before a task whose reward is waiting.
    task.parse(Value::parse(R"({"status":2,"canGet":"1"})"));
    EXPECT_EQ(task.status, TaskVO::STATUS_CAN_REWARD);
    EXPECT_TRUE(TaskVO::compareStatus({}, task));
}

TEST(ActivityNewestVO, ReadsTheServersLooseFlags) {
    ActivityNewestVO activity;
    // attend follows script truth: the text "0" is not empty and counts as true, while the number
    // 0 is false. button asks for 1 or "1" exactly.
    activity.parseObeject(Value::parse(R"({"button":"1","attend":"0"})"));
    EXPECT_TRUE(activity.showRewardButton && activity.isAttended);
    EXPECT_EQ(activity.pb, -1);

    activity.parseObeject(Value::parse(R"({"button":2,"attend":0})"));
    EXPECT_FALSE(activity.showRewardButton || activity.isAttended);

    for (const char* notOne : {R"({"button":true})", R"({"button":"1.0"})", R"({"button":"yes"})"}) {
        activity.parseObeject(Value::parse(notOne));
        EXPECT_FALSE(activity.showRewardButton) << notOne;
    }
    activity.parseObeject(Value::parse(R"({"count":2.5,"target":"10"})"));
    EXPECT_EQ(activity.count, 2.5) << "progress is not cut to whole numbers";
    EXPECT_EQ(activity.target, 10);
}

TEST(ActivityNewestVO, KeepsWhichHalvesOfTheStoreTargetWereSent) {
    // A half that was not sent stays nullopt, which differs from one sent empty. A numeric stab is
    // kept as text.
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>> cases[] = {
        {R"({"local":{"type":"vip","stab":3}})", "vip", "3"},
        {R"({"local":{"type":"chip"}})", "chip", std::nullopt},
        {R"({"local":{"stab":""}})", std::nullopt, ""},
    };
    for (const auto& [object, type, stab] : cases) {
        ActivityNewestVO activity;
        activity.parseObeject(Value::parse(object));
        // The assertion must come first, since the next lines dereference the optional.
        ASSERT_TRUE(activity.localPayTypeData) << object;
        EXPECT_EQ(activity.localPayTypeData->type, type) << object;
        EXPECT_EQ(activity.localPayTypeData->stab, stab) << object;
    }
    ActivityNewestVO activity;
    activity.parseObeject(Value::parse(R"({"rankFlag":"7","title":"Vua bài"})"));
    activity.parseObeject(Value::parse(R"({"title":"Giờ vàng"})"));
    EXPECT_EQ(activity.rankFlag, 7) << "a ranking stays until the server names another";
    EXPECT_FALSE(activity.localPayTypeData);
}

} // namespace cardora
