/*
 * Checks how profile achievements and statistics are worked out from server data. GloryList joins
 * a configured entry with the player's states and sorts entries into career and records by id.
 * StatisticsTable fills prepared groups of lines from lettered counters and can set them back.
 * Small XML and JSON snippets serve as input.
 */
#include "features/profile/glory/data/GloryGroup.h"
#include "features/profile/glory/data/GloryList.h"
#include "features/profile/glory/statistics/StatisticsGroup.h"
#include "features/profile/glory/statistics/StatisticsTable.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

// The app is launched before each test, and entry() builds the one-achievement XML that the state
// cases share.
class GloryData : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        launch();
    }

    // The target comes first among the parameters but goes into <g>, after the reward in <f>; the
    // order in arg() follows the markup.
    static Xml entry(const QString& id, const QString& target, const QString& reward = "5.000 Chip") {
        return Xml::parse(QString("<a id='%1'><b>Tên</b><c>Điều</c><f>%2</f><g>%3</g><e>1</e></a>")
                              .arg(id, reward, target)
                              .toUtf8());
    }
};

} // namespace

// In a state, "b" marks a claimed reward, "c" an unlocked achievement and "d" the progress so far.
// The id matches as number or text, and the states may come as an array or an object.
TEST_F(GloryData, TheFirstStateOfAnIdDecidesLockClaimAndProgress) {
    struct Case {
        const char* states;
        const char* target;
        bool isLocked;
        bool hasClaimed;
        bool hasProgress;
        double progress;
        const char* progressNum;
    };
    // Progress is rounded to two decimals, so 1 of 3 gives 0.33. A "0" in text counts as progress
    // while a plain 0 does not, though both show "0/10". A target of 0 gives neither progress nor
    // text. Where an id occurs twice, the later state is ignored, even one that says claimed.
    const Case cases[] = {
        {R"([])", "10", true, false, false, NAN, ""},
        {R"([{"a":"7","b":1,"c":1,"d":""}])", "10", false, true, false, NAN, ""},
        {R"([{"a":7,"b":0,"c":"1","d":""}])", "10", false, false, false, NAN, ""},
        {R"([{"a":7,"b":0,"c":"0","d":12}])", "50", true, false, true, 0.24, "12/50"},
        {R"([{"a":7,"b":0,"c":0,"d":"3"}])", "10", true, false, true, 0.3, "3/10"},
        {R"([{"a":7,"b":0,"c":0,"d":"0"}])", "10", true, false, true, 0, "0/10"},
        {R"([{"a":7,"b":0,"c":0,"d":0}])", "10", true, false, false, NAN, "0/10"},
        {R"([{"a":7,"b":0,"c":0,"d":""}])", "10", true, false, false, NAN, "/10"},
        {R"([{"a":7,"b":0,"c":0,"d":"4"}])", "0", true, false, false, NAN, ""},
        {R"([{"a":7,"c":0,"d":"1"},{"a":7,"b":1,"c":1}])", "3", true, false, true, 0.33, "1/3"},
        {R"({"x":{"a":7,"b":1,"c":1}})", "3", false, true, false, NAN, ""},
    };
    for (const Case& each : cases) {
        const GloryVO glory = GloryList::calcGlory(entry("7", each.target), Value::parse(each.states));
        SCOPED_TRACE(each.states);
        EXPECT_EQ(glory.isLocked, each.isLocked);
        EXPECT_EQ(glory.hasClaimed, each.hasClaimed);
        EXPECT_EQ(glory.hasProgress, each.hasProgress);
        EXPECT_EQ(glory.progressNum, each.progressNum);
        // NAN marks a case without progress and never equals itself, so it needs a check of its
        // own.
        if (std::isnan(each.progress))
            EXPECT_TRUE(std::isnan(glory.progress));
        else
            EXPECT_DOUBLE_EQ(glory.progress, each.progress);
    }
    // The state says unlocked and unclaimed, but without a reward there is nothing to claim.
    const GloryVO withoutReward =
        GloryList::calcGlory(entry("7", "0", ""), Value::parse(R"([{"a":7,"c":1}])"));
    EXPECT_FALSE(withoutReward.reward.has_value());
    EXPECT_FALSE(withoutReward.isClaimable());
    EXPECT_EQ(withoutReward.description, Localization::getText("LOGIN.ACHI_DESTINATION") + "Điều");
}

TEST_F(GloryData, CareerAndRecordsKeepTheListsOrderAndLeaveOtherIdsOut) {
    // The bounds 3000 and 4000 are themselves left out, as are 2000 and the id that is no number.
    const Xml list = Xml::parse("<l><a id='12'/><a id='3002'/><a id='2000'/><a id='1'/><a id='3000'/>"
                                "<a id='4000'/><a id='3999'/><a id='x'/></l>");
    const auto groups = GloryList::groups(list, Value::array());
    ASSERT_EQ(groups.size(), 2U);
    QStringList career;
    QStringList records;
    for (const auto& glory : groups[0]->children)
        career << glory->id;
    for (const auto& glory : groups[1]->children)
        records << glory->id;
    EXPECT_EQ(career, QStringList({"12", "1"}));
    EXPECT_EQ(records, QStringList({"3002", "3999"}));
}

TEST_F(GloryData, EachLineIsItsCounterAndItsShareOfTheGroupsBase) {
    Value counters = Value::object();
    // The values go to the letters a to x in turn.
    const int values[24] = {3, 2, 0, 0, 3, 2, 1, 1, 0, 2, 1, 0, 0, 0, 1, 1, 1, 1, 5, 0, 0, 0, 0, 0};
    for (int i = 0; i < 24; ++i)
        counters.set(QString(QChar('a' + i)), values[i]);
    // Takes the last counter away altogether, to tell a missing one from a zero.
    counters.remove("x");
    const auto groups = StatisticsTable::build();
    StatisticsTable::fill(groups, counters);

    const auto line = [&](int group, int index) {
        const StatisticsVO& shown = *groups[group]->children[index];
        return shown.times + ' ' + shown.progress;
    };
    // A share is a rounded percentage of the group's base: 2 of 3 gives 67. A base of 0 gives 0
    // instead of a division by zero. In group 4 four counters of 1 make a base of 4, so the fifth,
    // at 5, reaches 125.
    EXPECT_EQ(line(0, 0), "3 100");
    EXPECT_EQ(line(0, 1), "2 67");
    EXPECT_EQ(line(1, 0), "0 0");
    EXPECT_EQ(line(1, 1), "0 0");
    EXPECT_EQ(line(2, 1), "2 67");
    EXPECT_EQ(line(3, 0), "2 100");
    EXPECT_EQ(line(3, 1), "1 50");
    EXPECT_EQ(line(4, 0), "1 25");
    EXPECT_EQ(line(4, 4), "5 125") << "the fifth action is not in its own base";
    EXPECT_EQ(line(5, 4), "0 0") << "a counter that is missing reads as 0";

    StatisticsTable::clear(groups);
    // A cleared line shows "0.0", unlike a line filled with zero, which shows "0".
    EXPECT_EQ(line(2, 1), "0 0.0");
}

} // namespace cardora
