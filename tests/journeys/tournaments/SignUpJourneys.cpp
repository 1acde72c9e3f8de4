/*
 * Opens the sign-up pop-up with records built from the server's own runs and checks what it shows,
 * which pay type it sends and when it closes. The tests read the outgoing request from the
 * server's journal and the result from the player's account, so both ends of a sign-up are
 * compared. The last test follows the ticket count through a letter, a sign-up and a new login,
 * looking at the hall's header after each step.
 */
#include "devserver/base/GoodsNames.h"
#include "devserver/features/Mailbox.h"
#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/tournaments/hall/MatchHallHeader.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "tests/support/Journey.h"
#include "ui/inputs/SlotCheck.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

using devserver::TournamentBook;

// A run paid with an invitation card, so signing up for it spends one ticket.
constexpr int FOR_A_TICKET = 111;

/// The sign-up pop-up, opened as a pushed tip's button opens it, on the main page.
class SignUp : public Journey {
protected:
    // Kind, fees and start come from the server's run, so the pop-up offers what the server will
    // charge. The remaining texts are fixed here, and tests look for some of them again.
    Ref<TournamentVO> tournamentOf(int mid) {
        const auto& run = *server.world().state.get<TournamentBook>().run(mid);
        auto tournament = make<TournamentVO>();
        tournament->mid = mid;
        tournament->time = server.world().calendar.unixTime(run.start);
        tournament->buyInType = TournamentVO::BuyIn(run.kind);
        tournament->chipBuyIn = Amount(run.chips);
        tournament->mirrunBuyIn = run.mirrun;
        tournament->scoreBuyIn = run.points;
        tournament->startTime = "20:30 29/12";
        // Five prizes are more than the first page holds; the second page is headed 4 to 6.
        tournament->detailedReward = "10M##5M##2M##500K##200K";
        // Comes back in the sign-up request, where a test expects the same text.
        tournament->push = "true";
        return tournament;
    }

    /// The count of tickets in the tournament hall's header.
    [[nodiscard]] bool hallCounts(int tickets) {
        // The label begins with a space, so the text looked for has to begin with one as well.
        return sees(text(" " + QString::number(tickets)).within(ofType<MatchHallHeader>()));
    }

    // Has to start from the main page, where the buttons are. The defaults lead to the tournament
    // hall, and the knockout hall is reached by naming both its button and its screen.
    void openHall(const QString& button = "main_mtt_btn_icon",
                  QLatin1StringView screen = ScreenNames::MTTHall) {
        tap(picture(button));
        waitForScreen(screen);
        advance(1s);
    }

    // Needs no hall: the event alone brings the pop-up up over whatever screen is active.
    void open(int mid) {
        context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, tournamentOf(mid));
        waitFor(ofType<TournamentApplyPopUp>());
        advance(500ms);
    }
};

TEST_F(SignUp, TheSecondChoiceOfATwoFeeKindPaysInItsCurrencyAndTheNewListClosesThePopUp) {
    logIn();
    server.hold({.points = 1000});
    open(105); // chips or points
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", 100)));
    const QRectF tips = find(textOf("HALL.TOURNAMENT_APPLY_TIPS"))->stageBounds();
    const QRectF poker = find(picture("match-pop-up-poker-bg"))->stageBounds();
    EXPECT_LT(tips.right(), poker.left()) << "the tips keep clear of the picture";
    shot("tournaments/sign-up-two-fees");
    const auto checks = findAll(ofType<SlotCheck>());
    ASSERT_EQ(checks.size(), 2u);
    // Taps the fee's text and not its box; the pay type checked below shows that this chooses it
    // too.
    tap(textOf("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", 100));
    // Spoils one answer to the list request. The sign-up itself succeeds, but the pop-up must stay
    // until a readable list arrives, which the request further down brings.
    server.on("match/listNew").rubbish().once();
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 3);
    EXPECT_EQ(server.journal().last("match/applyNewW").text("push"), "true");
    advance(1s);
    EXPECT_TRUE(sees(ofType<TournamentApplyPopUp>())) << "a list that cannot be read is no new list";
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    waitForNo(ofType<TournamentApplyPopUp>());
    // 1,000 points less the fee of 100.
    EXPECT_EQ(server.player().points(), 900);
}

TEST_F(SignUp, TheRewardsTurnToTheirSecondPageAndAnInvitationNeedsNoAmount) {
    logIn();
    open(111);
    EXPECT_TRUE(sees(
        textOf("HALL.TOURNAMENT_APPLY_1_FEE", Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD"))));
    tap(picture("next-Up"));
    advance(1s);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_APPLY_RANK_TEXT", 4, 6)));
    shot("tournaments/sign-up-second-page");
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    advance(1s);
    // The invitation card has a pay type of its own, sent although the player had nothing to
    // choose.
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 5);
}

// A run without a fee says so, and one of a kind the client does not know shows no fee at all rather than the
// last run's, and signs up with no choice.
TEST_F(SignUp, AFreeRunSaysSoAndAnUnknownKindShowsNoFeeOfTheRunBefore) {
    logIn();
    // Starts with a two-fee run so that there are boxes and fee texts which the next records could
    // wrongly leave standing.
    open(105); // chips or points
    ASSERT_EQ(findAll(ofType<SlotCheck>()).size(), 2u);
    // Shows another record without closing the pop-up first, which is how a fee of the run before
    // could survive. As the pop-up is already there, waiting for it would return at once, so a
    // fixed time passes instead.
    const auto reopen = [this](int kind) {
        auto tournament = tournamentOf(105);
        tournament->buyInType = TournamentVO::BuyIn(kind);
        context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, tournament);
        advance(500ms);
    };
    reopen(TournamentVO::FREE);
    EXPECT_TRUE(
        sees(textOf("HALL.TOURNAMENT_APPLY_1_FEE", Localization::getText("MTTHALL.MTTHALL_SIGN_FREE"))));
    EXPECT_FALSE(sees(ofType<SlotCheck>()));

    // A kind outside those that the client knows.
    reopen(12);
    EXPECT_FALSE(sees(textContaining(Localization::getText("MTTHALL.MTTHALL_SIGN_FREE"))));
    EXPECT_FALSE(sees(ofType<SlotCheck>()));
    // The start time is still shown, so the missing fee does not come from a pop-up that has
    // closed or gone blank.
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_APPLY_1_TIME", "20:30 29/12")));
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    advance(1s);
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 0);
}

// The servers alone count the tickets: the hall shows the letter's as soon as it is claimed, one fewer once a
// sign-up has spent it, and the same after the next login.
TEST_F(SignUp, TheHallsTicketsFollowALettersClaimASignUpAndTheNextLogin) {
    // Starts from no tickets, so that the two counted later can come from the letter alone.
    server.hold({.props = {{devserver::Prop::INVITATION_CARD, 0}}});
    devserver::deliverMail(server.world(), server.player(),
                           {.kind = devserver::MailKind::PRIZE,
                            .body = "1",
                            .bodyFields = "<#rank##1#><#match##Đêm vàng#>",
                            .title = "4",
                            .titleFields = "<#match##Đêm vàng#>",
                            .items = {{.name = devserver::GoodsName::INVITATION_CARD,
                                       .count = 2,
                                       .prop = devserver::Prop::INVITATION_CARD,
                                       .picture = "ticket"}}});
    logIn();
    openHall();
    // The letter has already been delivered, but its tickets do not count until they are claimed.
    EXPECT_TRUE(hallCounts(0));
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);

    tap(picture("main_email_btn_icon"));
    waitFor(ofType<MailPopUp>());
    advance(1s);
    tap(textOf("EMAIL.GET_ATTACH").within(ofType<MailPopUp>()));
    waitFor(textContaining(devserver::GoodsName::INVITATION_CARD).within(ofType<TopTipView>()));
    waitForNo(ofType<TopTipView>());
    tap(named("close").within(ofType<MailPopUp>()));
    advance(1s);
    openHall();
    EXPECT_TRUE(hallCounts(2)) << describeScreen().toStdString();
    shot("tournaments/hall-tickets-claimed");
    // The knockout hall writes the same count the same way.
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    openHall("main_sng_btn_icon", ScreenNames::KNOCKOUT_HALL);
    EXPECT_TRUE(hallCounts(2)) << describeScreen().toStdString();
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    // The hall has to be on screen beneath the pop-up, since its header is expected to follow the
    // sign-up without being opened again.
    openHall();

    open(FOR_A_TICKET);
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    advance(1s);
    // Two claimed less one spent, first on the server and then in the header.
    EXPECT_EQ(server.player().prop(devserver::Prop::INVITATION_CARD), 1);
    EXPECT_TRUE(hallCounts(1)) << describeScreen().toStdString();

    // After a new login the count has to come from the server again, and must still be one.
    logOut();
    logIn();
    openHall();
    EXPECT_TRUE(hallCounts(1)) << describeScreen().toStdString();
}

} // namespace

} // namespace cardora
