#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "tests/support/Journey.h"
#include "ui/inputs/SlotCheck.h"

namespace cardora {

namespace {

using devserver::TournamentBook;

/// The sign-up pop-up, opened as a pushed tip's button opens it, on the main page.
class SignUp : public Journey {
protected:
    Ref<TournamentVO> tournamentOf(int mid) {
        const auto& run = *server.world().state.get<TournamentBook>().run(mid);
        auto tournament = make<TournamentVO>();
        tournament->mid = mid;
        tournament->time = server.world().calendar.unixTime(run.start);
        tournament->buyInType = TournamentVO::BuyIn(run.kind);
        tournament->chipBuyIn = run.chips;
        tournament->mirrunBuyIn = run.mirrun;
        tournament->scoreBuyIn = run.points;
        tournament->startTime = "20:30 29/12";
        tournament->detailedReward = "10M##5M##2M##500K##200K";
        tournament->push = "true";
        return tournament;
    }

    void open(int mid) {
        context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, tournamentOf(mid));
        waitFor(ofType<TournamentApplyPopUp>());
        advance(500ms);
    }
};

TEST_F(SignUp, TheSecondChoiceOfATwoFeeKindPaysInItsCurrencyAndTheNewListClosesThePopUp) {
    logIn();
    server.player().score = 1000;
    open(105); // chips or points
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", 100)));
    const QRectF tips = find(textOf("HALL.TOURNAMENT_APPLY_TIPS"))->stageBounds();
    const QRectF poker = find(picture("match-pop-up-poker-bg"))->stageBounds();
    EXPECT_LT(tips.right(), poker.left()) << "the tips keep clear of the picture";
    shot("tournaments/sign-up-two-fees");
    const auto checks = findAll(ofType<SlotCheck>());
    ASSERT_EQ(checks.size(), 2u);
    tap(textOf("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", 100));
    server.on("match/listNew").rubbish().once();
    tap(textOf("HALL.APPLY_TOURNAMENT"));
    waitFor(textOf("HALL.TOURNAMENT_APPLY_SUCC"));
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 3);
    EXPECT_EQ(server.journal().last("match/applyNewW").text("push"), "true");
    advance(1s);
    EXPECT_TRUE(sees(ofType<TournamentApplyPopUp>())) << "a list that cannot be read is no new list";
    context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, 1);
    waitForNo(ofType<TournamentApplyPopUp>());
    EXPECT_EQ(server.player().score, 900);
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
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("payType"), 5);
}

} // namespace

} // namespace cardora
