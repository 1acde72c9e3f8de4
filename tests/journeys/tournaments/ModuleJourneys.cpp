/*
 * Drives the tournament features by dispatching context events, then reads the results from the
 * model, the test server's journal and the tips on screen. The tournament book inside the server's
 * world supplies the runs, fees and prizes, and the tests read expected values from it or change
 * it to provoke an answer. Server faults are armed per route before the event that should meet
 * them. Time moves only where a test advances it or waits, so a state that exists while a request
 * is under way can be checked between dispatch and advance.
 */
#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/match/NewKnockoutVO.h"
#include "domain/match/SngMttVO.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentUserVO.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/RoomInfo.h"
#include "domain/social/OpenGraphStory.h"
#include "domain/store/StoreRequest.h"
#include "features/tournaments/data/KnockoutHallList.h"
#include "features/tournaments/data/MttHallList.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/data/TournamentDetail.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/Journey.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

using devserver::TournamentBook;

/// The requests of the three tournament modules and what they leave in the model, with no hall shown.
class TournamentModules : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        logIn();
        // Both listeners are in place before a test body runs, so a share or store request raised
        // by its first event is counted.
        context().addEventListener(CommandEventNames::SOCIAL_OG, {&_listener, [this] { ++_shares; }});
        context().addEventListener(
            CommandEventNames::OPEN_STORE_POPUP,
            {&_listener, [this](const StoreRequest& request) { _store = request.page; }});
    }

    // Returned by reference: a change made here, such as a forced answer, is what the server uses
    // for its next reply.
    TournamentBook& book() { return server.world().state.get<TournamentBook>(); }

    // The type is deduced from the event and the payload alike, so the two must match exactly; a
    // uid, for example, is cast to int by the caller. The half second lets an undelayed answer
    // arrive before the caller looks at the model. Tests that check the spinner or overlap two
    // requests dispatch directly instead.
    template <class T>
    void send(Event<T> event, T payload) {
        context().dispatchEventWith(event, std::move(payload));
        advance(500ms);
    }
    void send(Event<> event) {
        context().dispatchEventWith(event);
        advance(500ms);
    }

    // Read afresh from the model at each call, because a new answer or a logout changes what is
    // stored there.
    [[nodiscard]] Ref<MttHallList> mttList() const {
        return model().getData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA);
    }
    [[nodiscard]] bool mttLoading() const { return model().getData(ModelKeys::MTT_HALL_IS_LOADING); }

    // The start time is taken from the book, so that the application names the run as the server
    // knows it. A run that is missing from the book fails the test here, but the assertion leaves
    // only this helper and the caller goes on.
    void signUp(int mid, TournamentApplication::PayType payType) {
        const auto* run = book().run(mid);
        ASSERT_NE(run, nullptr);
        send(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
             TournamentApplication{mid, server.world().calendar.unixTime(run->start), payType, "false"});
    }

    Owner _listener;
    int _shares = 0;
    QString _store;
};

TEST_F(TournamentModules, TheSitAndGoListEndsItsSpinnerWhateverTheAnswer) {
    // Looks the list up at each use, so that the checks after a new refresh do not see the earlier
    // one.
    const auto list = [] { return model().getData(ModelKeys::KNOCKOUT_HALL_CURRENT_MATCH_DATA); };
    send(CommandEventNames::NEWKNOCKOUT_REFRESH);
    ASSERT_TRUE(list());
    EXPECT_EQ(list()->tab, KnockoutHallList::MATCH_KNOCKOUT);
    ASSERT_EQ(list()->data.size(), 8u);
    EXPECT_EQ(list()->data[5]->tableNum, 9);
    // The prizes listed are those that the tier pays.
    EXPECT_EQ(list()->data[1]->detailedReward, book().tiers[1].prizeList().split('/'));
    EXPECT_EQ(list()->data[5]->detailedReward.size(), 3);
    EXPECT_FALSE(model().getData(ModelKeys::KNOCKOUT_HALL_IS_LOADING));

    // One answer is a bare value and the other is no data at all; both must end as the not-found
    // list. Each fault serves a single request, so the next round starts from the normal server.
    for (const char* answer : {"0", "<html>"}) {
        server.on("sng/sngList").reply(Value(answer)).once();
        send(CommandEventNames::NEWKNOCKOUT_REFRESH);
        EXPECT_EQ(list()->tab, KnockoutHallList::MATCH_NOT_FOUND) << answer;
    }

    server.on("sng/sngList").refuse().once();
    // Dispatched without the usual half second, since the spinner has to be seen before the
    // refusal arrives.
    context().dispatchEventWith(CommandEventNames::NEWKNOCKOUT_REFRESH);
    EXPECT_TRUE(model().getData(ModelKeys::KNOCKOUT_HALL_IS_LOADING));
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(model().getData(ModelKeys::KNOCKOUT_HALL_IS_LOADING));
}

TEST_F(TournamentModules, OnlyTheTabShownDeliversItsListOrItsFailure) {
    send(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    ASSERT_TRUE(mttList());
    EXPECT_EQ(mttList()->type, 1);
    EXPECT_EQ(mttList()->data.size(), 11u);
    EXPECT_EQ(server.journal().count("match/listNew"), 1);

    // Tab 1's answer comes after tab 3's, and its failure too: neither counts.
    server.on("match/listNew").delay(3s).once();
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 3);
    advance(500ms);
    EXPECT_EQ(mttList()->type, 3);
    ASSERT_EQ(mttList()->data.size(), 4u);
    EXPECT_EQ(mttList()->data[0]->status, TournamentVO::Status::FINISHED);
    EXPECT_EQ(mttList()->data[0]->playerArr.size(), 3u);
    advance(3s);
    EXPECT_EQ(mttList()->type, 3);
    EXPECT_FALSE(mttLoading());

    // The refusal is used up by tab 2's request, which tab 1's overtakes at once. The failure
    // therefore belongs to a tab no longer shown and must raise no tip.
    server.on("match/listNew").refuse().once();
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 2);
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    advance(500ms);
    EXPECT_FALSE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_EQ(mttList()->type, 1);

    // The tab shown fails, or answers without saying which tab it is.
    server.on("match/listNew").silence().once();
    // With no answer at all, the failure shows only once the request is given up, hence the wait
    // for the tip instead of a fixed advance.
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 2);
    EXPECT_TRUE(mttLoading());
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(mttLoading());

    // The reply is well formed and its list is empty, but it carries no type, which is what makes
    // it count as not found.
    server.on("match/listNew").reply(Value::object({{"list", Value::array()}})).once();
    send(CommandEventNames::MTTHALL_GET_MTTLIST, 2);
    EXPECT_EQ(mttList()->type, MttHallList::MATCH_NOT_FOUND);
    EXPECT_FALSE(mttLoading());
}

TEST_F(TournamentModules, ASignUpTakesTheChosenFeeAndIsSharedOnceADay) {
    const qint64 before = userField("money").toLong();
    const int scoreBefore = 1000;
    // A known balance lets the fee be checked as a plain difference: 1000 less the points that run
    // 105 asks.
    server.hold({.points = scoreBefore});
    signUp(105, TournamentApplication::SCORE); // chips or points
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    EXPECT_EQ(server.player().points(), scoreBefore - book().run(105)->points);
    EXPECT_EQ(userField("money").toLong(), before);
    EXPECT_EQ(server.journal().last("match/applyNewW").text("push"), "false");
    // This test never asks for a list itself, so the one request counted here comes from the
    // successful sign-up.
    EXPECT_EQ(server.journal().count("match/listNew"), 1);
    EXPECT_EQ(_shares, 1);
    EXPECT_TRUE(cookieService().readBoolean(
        CookieKeys::forUser(CookieKeys::SENDED_TOURNAMENT_OG, userField("uid").toInt())));

    signUp(102, TournamentApplication::NO_CHOICE); // chips alone
    advance(1s);
    EXPECT_EQ(userField("money").toLong(), before - book().run(102)->chips);
    // The second sign-up is paid for, yet the count stays at 1, the share made by the first.
    EXPECT_EQ(_shares, 1);
}

TEST_F(TournamentModules, ARefusalExplainsItselfAndOffersAWayOn) {
    struct Case {
        int code;
        const char* tip;
    };
    for (const Case& refusal :
         {Case{-3, "HALL.TOURNAMENT_APPLY_TIP1"}, Case{-6, "HALL.TOURNAMENT_APPLY_TIP2"},
          Case{-9, "HALL.TOURNAMENT_APPLY_TIP3"}, Case{-14, "HALL.TOURNAMENT_APPLY_SAME_IP"},
          Case{-77, "HALL.TOURNAMENT_APPLY_TIP4"}}) {
        // The forced code replaces the server's own judgement of the sign-up, so the same run can
        // be refused for each reason in turn.
        book().applyAnswer = refusal.code;
        signUp(102, TournamentApplication::NO_CHOICE);
        waitFor(textOf(refusal.tip));
        // The tip must be gone before the next round, so that each refusal starts with no earlier
        // tip on display.
        waitForNo(textOf(refusal.tip));
    }

    // Without this reset the last forced code would answer the sign-ups below, and the empty
    // balances would never come into play.
    book().applyAnswer.reset();
    server.hold({.chips = 0});
    signUp(102, TournamentApplication::NO_CHOICE);
    waitFor(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_CHIP"));
    shot("tournaments/refusal-chips");
    tap(textOf("COMMON.BUY"));
    // Filled by the store listener of the setup; each shortage must name its own page, chips here
    // and the other currency below.
    EXPECT_EQ(_store, StoreRequest::CHIPS_PAGE);

    signUp(103, TournamentApplication::NO_CHOICE); // currency, of which the guest has none
    waitFor(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_VX"));
    tap(textOf("COMMON.BUY"));
    EXPECT_EQ(_store, StoreRequest::VX_PAGE);

    server.hold({.points = 0});
    signUp(104, TournamentApplication::NO_CHOICE);
    waitFor(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_SCORE"));
    // A lack of points has no store page to offer: its dialog is only acknowledged, and the player
    // stays on the main page.
    tap(textOf("COMMON.KNOW"));
    waitForNo(ofType<Dialog>());
    EXPECT_EQ(activeScreen(), "mainPage");
}

TEST_F(TournamentModules, ADetailThatFailsLeavesNoRowsOfTheRunBefore) {
    const auto players = [] { return model().getData(ModelKeys::TOURNAMENT_USER_DATA); };
    server.hold({.points = 1000});
    signUp(104, TournamentApplication::NO_CHOICE);
    // Before its tables open the run lists the player who signed up, without chips, and counts the house's
    // players that they will seat.
    send(CommandEventNames::MATCH_HALL_WATCH_TOURNAMENT, TournamentRun{104, 0});
    ASSERT_EQ(players().size(), 1u);
    EXPECT_EQ(players()[0]->uid, userField("uid").toInt());
    EXPECT_EQ(players()[0]->chip, 0);
    EXPECT_EQ(model().getData(ModelKeys::TOURNAMENT_DETAIL_DATA)->inum,
              devserver::TournamentBook::HOUSE_PLAYERS + 1);

    send(CommandEventNames::MATCH_HALL_TOURNAMENT_RESULT, TournamentRun{201, 0});
    const size_t ROWS = book().run(201)->leaders.size();
    // The checks below read index 2, the third row, so the finished run must have enough leaders
    // for it to exist.
    ASSERT_GT(ROWS, 3u);
    ASSERT_EQ(players().size(), ROWS);
    // Ranks count from 1 while rows count from 0, so row 2 holds rank 3.
    EXPECT_EQ(players()[2]->rank, 3);
    EXPECT_EQ(players()[2]->chip, 0);

    // Each lambda has a type of its own; wrapping them in std::function gives the list one element
    // type to loop over.
    for (const auto& fault : {std::function([&] { server.on("match/detail").refuse().once(); }),
                              std::function([&] { server.on("match/detail").rubbish().once(); }),
                              std::function([&] { server.on("match/detail").reply(Value("")).once(); })}) {
        // The rows are filled again in every round, so that the empty list afterwards is the work
        // of the failed request. The fault is armed only after this, because it serves one request
        // and has to meet the watch that follows.
        send(CommandEventNames::MATCH_HALL_TOURNAMENT_RESULT, TournamentRun{201, 0});
        ASSERT_EQ(players().size(), ROWS);
        fault();
        send(CommandEventNames::MATCH_HALL_WATCH_TOURNAMENT, TournamentRun{104, 0});
        EXPECT_EQ(players().size(), 0u);
        EXPECT_EQ(model().getData(ModelKeys::TOURNAMENT_DETAIL_DATA)->inum, 0);
    }
}

TEST_F(TournamentModules, TrackingFindsATableOrSaysThePlayerIsAtNone) {
    std::optional<RoomInfo> found;
    context().addEventListener(CommandEventNames::MATCH_HALL_ENTER_ROOM,
                               {&_listener, [&](const RoomInfo& table) { found = table; }});
    send(CommandEventNames::MATCH_HALL_TRACK_USER, 999'999);
    waitFor(textOf("HALL.TOURNAMENT_TRACK_ERROR"));
    // The listener that sets this is called only when a table is to be entered, so an empty value
    // means that no entry was attempted.
    EXPECT_FALSE(found);

    auto& table = server.stage({});
    // The uid of a player seated at the staged table, so the tracking has exactly one right
    // answer: that table's id.
    const devserver::Uid seated = table.seats().front()->account->uid;
    send(CommandEventNames::MATCH_HALL_TRACK_USER, int(seated));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->tid, table.id());
}

TEST_F(TournamentModules, TheMatchBarsRankingIsOfTheTypeAskedForAndEndsWithTheLogin) {
    // The player's own points and matches of the kind asked for.
    server.hold({.points = 1'000'000'000});
    auto& record = server.player().state.get<devserver::MatchRecord>();
    // The two counts differ so that the prize text shows which record was read: type 2 gives 3
    // from the knockouts, type 1 gives 5 from the tournaments.
    record.knockouts.entries = 3;
    record.tournaments.entries = 5;
    send(CommandEventNames::GET_SNG_MTT_REFRESH, 2);
    ASSERT_TRUE(model().getData(ModelKeys::SNG_MTT_DATA));
    EXPECT_EQ(model().getData(ModelKeys::SNG_MTT_DATA)->ranking, "1");
    EXPECT_EQ(model().getData(ModelKeys::SNG_MTT_DATA)->prize, "3,0,0,0");
    EXPECT_EQ(server.journal().last("match/matchPointRank").text("type"), "2");
    send(CommandEventNames::GET_SNG_MTT_REFRESH, 1);
    EXPECT_EQ(model().getData(ModelKeys::SNG_MTT_DATA)->prize, "5,0,0,0");

    // Fills the list first, so that finding none after the logout shows that it was cleared.
    send(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);
    EXPECT_FALSE(model().getData(ModelKeys::SNG_MTT_DATA));
    EXPECT_FALSE(mttList());
    EXPECT_FALSE(model().hasData(ModelKeys::ROOM_TOURNAMENT_DATA)) << "a run chosen by the last account";
}

} // namespace

} // namespace cardora
