#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/GameRoomScreen.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "tests/support/TableJourney.h"
#include "ui/match/JoinMatchButton.h"
#include "ui/match/RegisterButton.h"

#include <QDateTime>

namespace cardora {

namespace {

using devserver::Link;
using devserver::Move;
using devserver::Packet;
using devserver::TournamentBook;
using std::chrono::minutes;

constexpr int SINGLE_MESSAGE = 0x1003;
constexpr int PUSH_MATCH_MESSAGE = 0x300A;
constexpr int JOIN_MATCH_PUSH = 2;
constexpr int SIGN_UP_PUSH = 3;
constexpr int RUN = 101;

/// The broadcast tips that lead to a tournament: sign up from one, or join one that is about to start.
class TournamentTips : public TableJourney {
protected:
    TournamentBook& book() { return server.world().state.get<TournamentBook>(); }

    void startIn(Duration wait) { book().run(RUN)->start = server.world().scheduler.now() + wait; }

    void push(int type, const QString& data, const QString& button) {
        const Value tip = Value::object({{"Mt", type},
                                         {"Msg", "Giải Khởi Động sắp bắt đầu, tham gia ngay!"},
                                         {"Bmg", button},
                                         {"Mdata", data}});
        server.push(Link::Broadcast, Packet(SINGLE_MESSAGE)
                                         .i32(int(server.player().uid))
                                         .i32(PUSH_MATCH_MESSAGE)
                                         .string(tip.toJson()));
        advance(1s);
    }

    /// The run as a pushed sign-up describes it.
    void pushSignUp() {
        const auto& run = *book().run(RUN);
        const qint64 time = server.world().calendar.unixTime(run.start);
        push(SIGN_UP_PUSH,
             QStringLiteral("<match><mid>%1</mid><time>%2</time><pic>%3</pic><st>20:06</st><am>0</am>"
                            "<drew>10M##5M##2M##500K##200K</drew><ip>127.0.0.1</ip><port>%4</port></match>")
                 .arg(RUN)
                 .arg(time)
                 .arg(run.name)
                 .arg(run.port()),
             "Đăng ký");
    }

    /// Signs up to the run from a cash table during the player's turn, which the table answers by asking
    /// whether to go to the run's table when the hand is over; gives the run's start.
    qint64 signUpDuringATurn() {
        sitAt();
        waitForOwnTurn();
        startIn(minutes(6));
        const qint64 time = server.world().calendar.unixTime(book().run(RUN)->start);
        context().dispatchEventWith(
            CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
            TournamentApplication{RUN, time, TournamentApplication::NO_CHOICE, "false"});
        waitFor(
            textContaining(Localization::getText("COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING", "").left(20)));
        return time;
    }

    void waitForTheTournamentTable(Duration within = PATIENCE) {
        waitUntil(
            [this] {
                return screen().loginSuccData() &&
                       screen().loginSuccData()->roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT;
            },
            "the tournament table", within);
    }

    void pushJoin() {
        const auto& run = *book().run(RUN);
        push(JOIN_MATCH_PUSH,
             QStringLiteral(R"({"ip":"127.0.0.1","port":%1,"time":"20:06"})").arg(run.port()), "Vào giải");
    }
};

TEST_F(TournamentTips, ASignUpFromAPushedTipOnTheMainPageLeadsStraightToTheOpenTable) {
    enterLobby();
    advance(1500ms);
    startIn(minutes(6));
    pushSignUp();
    shot("tournaments/tip-sign-up");
    tap(text("Đăng ký").within(ofType<RegisterButton>()));
    waitFor(ofType<TournamentApplyPopUp>());
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    EXPECT_EQ(server.journal().last("match/applyNewW").text("push"), "true");
    EXPECT_EQ(screen().loginSuccData()->roomType, LoginSuccData::ROOM_TYPE_TOURNAMENT);
}

TEST_F(TournamentTips, ASignUpThatOpensTheTableDuringAHandMovesAfterItAndTheTournamentPlaysOn) {
    constexpr int USER_OUT_T = 0x7005;
    enterLobby();
    advance(1500ms);
    const qint64 time = signUpDuringATurn();
    const QString clock = QDateTime::fromSecsSinceEpoch(time).toString("H:mm dd/MM");
    EXPECT_TRUE(sees(textOf("COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING", clock)))
        << "the start as the clock reads";
    shot("tournaments/tip-move-after-hand");
    tap(textOf("COMMON.CONFIRM"));
    act(Move::fold());
    waitForTheTournamentTable(60s);
    waitForTable();

    // The run is named at its table, so the drawer asks for its players and the result for its prize.
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_EQ(server.journal().last("match/detail").integer("mid"), RUN);
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    server.push(Link::Room, Packet(USER_OUT_T).i32(12).i64(0).i32(0).i32(0).string("").i32(0));
    waitFor(textOf("ROOM.VERY_SORRY", 12));
    EXPECT_EQ(server.journal().last("match/reward").integer("mid"), RUN);
}

// An entrant who turned the question down at a cash table and stood up to watch is asked again once the run
// begins, and taken to it at once: otherwise the run would be played without the player, and its fee lost.
TEST_F(TournamentTips, AnEntrantWatchingACashTableAfterTurningTheQuestionDownIsAskedAgainAtTheStart) {
    enterLobby();
    advance(1500ms);
    signUpDuringATurn();
    tap(textOf("COMMON.CANCEL"));
    context().dispatchEventWith(CommandEventNames::USER_STAND_UP);
    waitUntil([] { return !SeatManager::selfInSeat(); }, "the player watching", 60s);

    const QString begun = Localization::getText("COMMON.ENTER_BEGUN_MATCH_ROOM_TIP", "").left(20);
    waitFor(textContaining(begun), minutes(7));
    shot("tournaments/asked-again-watching");
    tap(textOf("COMMON.CONFIRM"));
    waitForTheTournamentTable(60s);
}

TEST_F(TournamentTips, AJoinTipAtATableWhileWatchingMovesAtOnce) {
    enterLobby();
    advance(1500ms);
    startIn(minutes(6));
    watch();
    // An entrant who has already turned down the servers' own question there.
    devserver::ScheduledRun& run = *book().run(RUN);
    run.entrants.insert(server.player().uid);
    run.askedAt[server.player().uid] = {server.player().tableId, server.world().scheduler.now()};
    pushJoin();
    tap(text("Vào giải").within(ofType<JoinMatchButton>()));
    advance(1s);
    if (sees(textOf("COMMON.CONFIRM")))
        tap(textOf("COMMON.CONFIRM"));
    waitForTheTournamentTable();
    shot("tournaments/tip-join-watching");
}

TEST_F(TournamentTips, AJoinTipOnTheTournamentHallDoesNothing) {
    enterLobby();
    advance(1500ms);
    tap(picture("main_mtt_btn_icon"));
    waitForScreen(ScreenNames::MTTHall);
    advance(3s);
    pushJoin();
    tap(text("Vào giải").within(ofType<JoinMatchButton>()));
    advance(2s);
    EXPECT_EQ(activeScreen(), ScreenNames::MTTHall);
}

} // namespace

} // namespace cardora
