/*
 * Pins down the order of the friend list and the state of the track button with two tables of
 * cases. Both tables describe people as small Friend specs, which make() turns into the FriendVO
 * that the code under test takes. The first test compares each pair both ways round, and the
 * second compares status text, action and label with the localized texts.
 */
#include "domain/social/FriendVO.h"
#include "features/friends/popup/FriendOrder.h"
#include "features/friends/popup/TrackButtonState.h"
#include "tests/support/Journey.h"
#include "util/Formatter.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

// A spec with defaults for an online friend, so a case names just the fields that matter to it. It
// stays a plain aggregate because the cases use designated initializers, which must follow the
// order of these fields.
struct Friend {
    int status = FriendVO::STATUS_ON_LINE;
    int days = 0;
    bool isPlatFriend = true;
    int tableType = 0;
    int tableLevel = 1;
    bool isMobile = false;
};

// Status and table type are cast from plain ints, which lets a case pass a value such as status 7
// to see how an unknown one is treated. The small blind is fixed at 100, and the blinds text
// expected further down relies on it.
FriendVO make(const Friend& spec) {
    FriendVO person;
    person.status = FriendVO::Status(spec.status);
    person.offLineDays = spec.days;
    person.isPlatFriend = spec.isPlatFriend;
    person.tableType = FriendVO::TableType(spec.tableType);
    person.roomFlag = 1;
    person.tableLevel = spec.tableLevel;
    person.smallBlind = 100;
    person.isMobile = spec.isMobile;
    return person;
}

// Reduces a comparison to -1, 0 or 1, so the cases depend on its direction and not on its size.
int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(FriendOrder, PutsPlayThenOnlineThenTheLongAbsentFirstAmongTheOffline) {
    const Friend trackable{.status = 1, .tableType = 1};
    const Friend atTournament{.status = 1, .tableType = 3};
    const Friend online{};
    const Friend unknown{.status = 7};
    // The order by days turns round at seven: 7 comes before 30, yet both lead the shorter
    // absences, where 0 comes before 6.
    const Friend today{.status = 3, .days = 0};
    const Friend sixDays{.status = 3, .days = 6};
    const Friend week{.status = 3, .days = 7};
    const Friend month{.status = 3, .days = 30};
    const Friend networkWeek{.status = 3, .days = 7, .isPlatFriend = false};
    const struct {
        Friend a;
        Friend b;
        int expected;
        const char* why;
    } cases[] = {
        {unknown, trackable, -1, "an unknown status leads"},
        {trackable, online, -1, "at play before online"},
        {online, today, -1, "online before offline"},
        {trackable, atTournament, -1, "a table that can be followed first"},
        {online, online, 0, "online friends are equal"},
        {week, sixDays, -1, "a week away before less"},
        {today, sixDays, -1, "under a week, the most recent first"},
        {month, week, 1, "a week and more, the most recent first"},
        {week, networkWeek, -1, "a week and more, the game's friends first"},
        {networkWeek, month, 1, "the kind of friend comes before the days"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(sign(FriendOrder::compare(make(each.a), make(each.b))), each.expected) << each.why;
        // The swapped pair must give the opposite sign; a comparison that fails this is no valid
        // ordering for a sort.
        EXPECT_EQ(sign(FriendOrder::compare(make(each.b), make(each.a))), -each.expected) << each.why;
    }
}

class TrackButton : public Journey {};

TEST_F(TrackButton, SaysWhereTheFriendIsAndWhatTheButtonDoes) {
    launch();
    using Action = TrackButtonState::Action;
    const auto text = [](const char* id, auto... args) { return Localization::getText(id, args...); };
    // The second figure is the big blind, twice the small blind of 100 that make() sets.
    const QString blinds = Formatter::formatBigNumber(100) + "/" + Formatter::formatBigNumber(200);
    const QString callBack = text("FRIEND.FRIEND_POPUP_CALLBACK_BTN_TEXT", Amount(50'000).text());
    // Rounding is downwards: 13 days read as 1 week and 45 as 1 month. A mobile friend can be
    // called back at 359 days but not at 360, where the text turns to 1 year. Level 9 falls back
    // to the primary text.
    const struct {
        Friend person;
        QString status;
        Action action;
    } cases[] = {
        {{.status = 1, .tableType = 1, .tableLevel = 2},
         text("FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL", blinds),
         Action::Track},
        {{.status = 1, .tableType = 1, .tableLevel = 3},
         text("FRIEND.USER_FRIEND_STATUE_MIDDLE_LEVEL", blinds),
         Action::Track},
        {{.status = 1, .tableType = 1, .tableLevel = 4},
         text("FRIEND.USER_FRIEND_STATUE_HIGH_LEVEL", blinds),
         Action::Track},
        {{.status = 1, .tableType = 1, .tableLevel = 9},
         text("FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL", blinds),
         Action::Track},
        {{.status = 1, .tableType = 3}, text("FRIEND.USER_FRIEND_STATUE_IN_HALL"), Action::None},
        {{.status = 2}, text("FRIEND.USER_FRIEND_STATUE_IN_HALL"), Action::None},
        {{.status = 3, .days = 0}, text("FRIEND.OFF_LINE_TODAY"), Action::None},
        {{.status = 3, .days = 6}, text("FRIEND.OFF_LINE_DAYS", 6), Action::None},
        {{.status = 3, .days = 13}, text("FRIEND.OFF_LINE_WEEKS", 1), Action::None},
        {{.status = 3, .days = 13, .isMobile = true}, callBack, Action::CallBack},
        {{.status = 3, .days = 359, .isMobile = true}, callBack, Action::CallBack},
        {{.status = 3, .days = 45}, text("FRIEND.OFF_LINE_MONTH", 1), Action::None},
        {{.status = 3, .days = 360, .isMobile = true}, text("FRIEND.OFF_LINE_YEARS", 1), Action::None},
    };
    for (const auto& each : cases) {
        const TrackButtonState state = TrackButtonState::of(make(each.person), Amount(50'000));
        EXPECT_EQ(state.status, each.status) << each.person.days;
        EXPECT_EQ(state.action, each.action) << each.status.toStdString();
        // Action::None keeps the track label too; just the call-back changes it.
        const char* label =
            each.action == Action::CallBack ? "FRIEND.FRIEND_POPUP_CALLBACK" : "FRIEND.TRACK_BUTTON";
        EXPECT_EQ(state.label, text(label));
    }
}

} // namespace

} // namespace cardora
