#include "devserver/features/TournamentBook.h"
#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/MatchState.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/room/TournamentTip.h"
#include "features/tournaments/room/ranking/TournamentRanking.h"
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "tests/support/TableJourney.h"
#include "ui/inputs/AccountTextInput.h"

namespace cardora {

namespace {

using devserver::Link;
using devserver::Packet;
using devserver::TournamentBook;

constexpr int BLIND_CHANGE_T = 0x7001;
constexpr int USER_OUT_T = 0x7005;
constexpr int RUN = 101;

/// A player who signs up on the main page for a tournament whose entry is open, and is led to its table.
class TournamentTable : public TableJourney {
protected:
    void enterRun(std::chrono::minutes startsIn = std::chrono::minutes(6)) {
        enterLobby();
        advance(1500ms);
        auto& book = server.world().state.get<TournamentBook>();
        book.run(RUN)->start = server.world().scheduler.now() + startsIn;
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
                                    TournamentApplication{RUN, TournamentBook::unixTime(book.run(RUN)->start),
                                                          TournamentApplication::NO_CHOICE, "false"});
        waitForScreen(ScreenNames::GAME_ROOM);
        waitForTable();
    }

    void finish(int place, const QString& prize = {}) {
        if (!prize.isEmpty())
            server.world().state.get<TournamentBook>().prize =
                devserver::TournamentPrize{.desc = "1M Chip", .goods = prize};
        server.push(Link::Room, Packet(USER_OUT_T).i32(place).i64(0).i32(0).i32(0).string("").i32(0));
        waitFor(ofType<TournamentResult>());
    }
};

TEST_F(TournamentTable, TheBannerCountsDownAndTheStartTimeNamesTheRun) {
    enterRun();
    EXPECT_EQ(screen().loginSuccData()->roomType, LoginSuccData::ROOM_TYPE_TOURNAMENT);
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("mid"), RUN);
    waitFor(ofType<TournamentTip>());
    EXPECT_TRUE(sees(textOf("ROOM.TOURNAMENT_START_TIME_TIP", "06:00")) ||
                sees(textOf("ROOM.TOURNAMENT_START_TIME_TIP", "05:59")));
    const TournamentData entry = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    ASSERT_TRUE(std::holds_alternative<Ref<TournamentVO>>(entry));
    EXPECT_EQ(std::get<Ref<TournamentVO>>(entry)->mid, RUN);
    EXPECT_FALSE(sees(textOf("COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING", QString())));
    shot("tournaments/tournament-table-countdown");
}

TEST_F(TournamentTable, TheDrawerListsThePlayersOfTheRunAtEachOpening) {
    enterRun();
    waitFor(picture("tournament-ranking-side-btn-icon"));
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    EXPECT_EQ(server.journal().last("match/detail").integer("mid"), RUN);
    EXPECT_GE(count(ofType<TournamentRankingItemRender>()), 4);
    EXPECT_TRUE(sees(text("01")));
    EXPECT_TRUE(sees(text("04")));
    shot("tournaments/drawer");

    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    const int asked = server.journal().count("match/detail");
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_EQ(server.journal().count("match/detail"), asked + 1);
}

// A switch sends the snapshot of the table that the player now sits at, and the table binds its keys anew.
TEST_F(TournamentTable, ABlindRiseAndASwitchMidHandStillDealTheNextHandAtTheNewBlind) {
    enterRun();
    waitUntil([] { return model().hasData(ModelKeys::ROOM_GAME_START_DATA); }, "a hand", 60s);
    server.push(Link::Room, Packet(BLIND_CHANGE_T).i64(40));
    waitFor(text(Localization::getText("ROOM.BLIND_CHANG", "40", "80")));
    EXPECT_EQ(screen().loginSuccData()->smallBlind, 20);
    devserver::Table& table = *server.world().table(server.player().tableId);
    server.push(Link::Room, devserver::snapshotPacket(table, server.player()));
    advance(1s);
    EXPECT_EQ(screen().loginSuccData()->smallBlind, 20) << "the rise waits for the next hand";
    shot("tournaments/blind-rise-switch");

    const auto isNextHand = [this] { return screen().loginSuccData()->smallBlind == 40; };
    while (!isNextHand()) {
        waitUntil([&] { return isOwnTurn() || isNextHand(); }, "a turn or the next hand", 120s);
        if (!isNextHand())
            act(Move::fold());
    }
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH", "40", "80", screen().match().userRanking)));
    waitForOwnTurn();
}

TEST_F(TournamentTable, TwelfthPlaceHearsTheSorryLinesAndTheBackKeyLeavesThemOpen) {
    enterRun();
    finish(12);
    EXPECT_TRUE(sees(textOf("ROOM.VERY_SORRY", 12)));
    shot("tournaments/result-twelfth");
    pressBack();
    advance(1s);
    EXPECT_TRUE(sees(ofType<TournamentResult>()));
}

TEST_F(TournamentTable, AGoodsPrizeAsksWhereToSendItAndSendsOnlyAFullForm) {
    enterRun();
    finish(5, QString::fromUtf8("Điện thoại"));
    EXPECT_TRUE(sees(textOf("ROOM.CONGRATULATION", 5)));
    tap(textOf("COMMON.SUBMIT"));
    advance(500ms);
    EXPECT_EQ(server.journal().count("match/email"), 0);
    EXPECT_FALSE(findAll(ofType<AccountTextInput>()).empty());
    shot("tournaments/result-form-marked");

    tap(textOf("ROOM.TOURNAMENT_RESULT_PHONE_TIP"));
    type("0901234567");
    tap(textOf("ROOM.TOURNAMENT_RESULT_EMAIL_TIP"));
    type("an@cardora.example");
    tap(textOf("COMMON.SUBMIT"));
    waitForNo(ofType<TournamentResult>());
    EXPECT_EQ(server.journal().last("match/email").text("tel"), "0901234567");
    EXPECT_EQ(server.journal().last("match/email").integer("mid"), RUN);
}

} // namespace

} // namespace cardora
