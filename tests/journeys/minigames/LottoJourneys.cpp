/*
 * Plays the life of a lucky-pot prize at a cash table: the win, the pop-up that claims it, the
 * retries, and the ways a claim can outlive its pop-up. Replies to the claim request are scripted
 * before the prize is won, because the claim starts with the pop-up and needs no tap. The journeys
 * then move the clock and compare what the player sees with the number of requests in the server's
 * journal and with the prizes in its world. The first test stands apart and checks how a reply's
 * text is judged.
 */
#include "devserver/features/LuckyPot.h"
#include "devserver/poker/Card.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/notices/TopTipRequest.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/lotto/LottoClaim.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"
#include "util/Formatter.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

// Scripting and counting share this name, so a scripted reply and the count in claims() speak of
// the same request.
constexpr auto CLAIM = "duojindao/reward";

/// At a cash table that sells lucky-pot tickets.
class LuckyPots : public TableJourney {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        // Tips are recorded as they are requested, so a test can look for one later whether or not
        // it is still on the screen.
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips << tip.message; }});
    }

    void sitAtPotTable() { sitAt({.rules = {.smallBlind = 100}, .opponents = {}}); }

    // Adds a prize straight to the server's world, so no hand has to be played. A second call
    // gives a second prize with an id of its own, and prizes.back() is then the latest.
    void winThePot() {
        devserver::winLuckyPot(server.world(), server.player(), 9, devserver::parseCards("As Ah Ac Ad Qs"));
    }

    // A running total since the server's journal began, so tests compare it with a known sum or
    // with an earlier reading.
    [[nodiscard]] int claims() { return server.journal().count(CLAIM); }

    QStringList tips;
};

} // namespace

TEST(LottoClaims, OnlyATextThatLeadsWithZeroIsAPaidPrize) {
    // A zero somewhere in the reply is not enough: {"ret":0} starts with a brace and counts as
    // unpaid, while "0\n" is paid in spite of its line break. No reply at all is listed apart from
    // an empty one.
    for (const auto& [reply, isPaid] :
         std::vector<std::pair<std::optional<QString>, bool>>{{"0", true},
                                                              {"0\n", true},
                                                              {"1", false},
                                                              {"-1", false},
                                                              {"", false},
                                                              {R"({"ret":0})", false},
                                                              {std::nullopt, false},
                                                              {"abc", false}})
        EXPECT_EQ(LottoClaim::isPaid(reply), isPaid) << reply.value_or("(none)").toStdString();
}

TEST_F(LuckyPots, AnOwnWinIsClaimedAfterThreeFailuresAndARetry) {
    sitAtPotTable();
    // Three refusals use up the automatic attempts. The fourth claim, sent by the retry button,
    // gets the server's own answer.
    server.on(CLAIM).reply("1").times(3);
    winThePot();
    waitFor(ofType<LottoRewardPopUp>());
    const auto popUp = find<LottoRewardPopUp>();
    EXPECT_TRUE(popUp->isLoading());
    EXPECT_TRUE(sees(textOf("LOTTO.REWARD_MONEY", "10")));
    shot("minigames/lotto-prize-claiming");
    // Attempts follow half a second apart: one has been sent by 100 ms, two by 600 ms and three by
    // 1100 ms.
    advance(100ms);
    EXPECT_EQ(claims(), 1);
    advance(500ms);
    EXPECT_EQ(claims(), 2);
    advance(500ms);
    EXPECT_EQ(claims(), 3);
    waitFor(textOf("LOTTO.REWARD_FAIL"));
    EXPECT_FALSE(popUp->isLoading());
    shot("minigames/lotto-prize-retry");
    advance(500ms);
    tap(textOf("COMMON.RETRY").within(ofType<Dialog>()));
    advance(300ms);
    EXPECT_EQ(claims(), 4);
    EXPECT_TRUE(popUp->isClaimedTextShown());
    // The prize amount is read from the server's world and put through the same formatter, so the
    // expected text follows whatever the pot paid.
    EXPECT_TRUE(tips.contains(Localization::getText(
        "LOTTO.REWARD_SUCCEED",
        Amount(server.world().state.get<devserver::LuckyPot>().prizes.back().money).text())));
    shot("minigames/lotto-prize-claimed");
}

TEST_F(LuckyPots, APrizeLeftUnclaimedIsFoundAtTheNextTable) {
    server.on(CLAIM).reply("-1").times(3);
    sitAtPotTable();
    winThePot();
    waitFor(ofType<LottoRewardPopUp>());
    // The same prize, shown again while its claim runs, joins that claim.
    const Ref<LottoClaim> claim = find<LottoRewardPopUp>()->shownClaim();
    // After 200 ms the claim is still between its attempts, which is what lets the repeated prize
    // join it.
    advance(200ms);
    context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_REWARD, claim->prize());
    EXPECT_EQ(find<LottoRewardPopUp>()->shownClaim(), claim);
    waitFor(textOf("LOTTO.REWARD_FAIL"));
    advance(500ms);
    // Closing the dialog instead of retrying leaves the prize unclaimed on the server for the next
    // table to find.
    tap(named("close").within(ofType<Dialog>()));
    advance(500ms);
    pressBack();

    // The scripted replies are dropped before the table changes, so the claim made there can
    // succeed.
    server.restore(CLAIM);
    tap(picture("room-head-icon-stand"));
    waitFor(picture("room-head-icon-switch"));
    tap(picture("room-head-icon-switch"));
    // The first question belongs to the first table, so a count of two shows that the next table
    // has asked as well.
    waitUntil([this] { return server.journal().count("duojindao/getUserReward") >= 2; },
              "the next table's question");
    waitFor(ofType<LottoRewardPopUp>());
    waitUntil([this] { return find<LottoRewardPopUp>()->isClaimedTextShown(); }, "the claim");
    EXPECT_TRUE(server.world().state.get<devserver::LuckyPot>().prizes.back().isClaimed);
}

// A second prize shown while the first is claimed gets a claim of its own: the first one's answer ends in a
// dialog and leaves the second one's spinner alone.
TEST_F(LuckyPots, AnotherPrizeShownDuringAClaimIsClaimedApart) {
    sitAtPotTable();
    // The delays are taken in order: the first claim is answered after 2 s and the second after 5
    // s, so the first answer arrives while the second claim is still running.
    server.on(CLAIM).delay(2s).once();
    server.on(CLAIM).delay(5s).once();
    winThePot();
    waitFor(ofType<LottoRewardPopUp>());
    const auto popUp = find<LottoRewardPopUp>();
    const Ref<LottoClaim> first = popUp->shownClaim();
    advance(300ms);
    winThePot();
    // The pop-up stays the same object and changes the claim it shows, so the wait watches the
    // claim and not a new pop-up.
    waitUntil([&] { return popUp->shownClaim() != first; }, "the second prize");
    const Ref<LottoClaim> second = popUp->shownClaim();
    EXPECT_NE(second->rewardId(), first->rewardId());
    EXPECT_EQ(claims(), 2);

    const QString firstPaid =
        Localization::getText("LOTTO.REWARD_SUCCEED", Amount(first->prize()->money).text());
    // The pop-up now belongs to the second prize, so the first one's success is told in a dialog.
    waitFor(text(firstPaid).within(ofType<Dialog>()), 3s);
    EXPECT_TRUE(popUp->isLoading()) << "the second prize is still being claimed";
    EXPECT_FALSE(popUp->isClaimedTextShown());
    advance(500ms);
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));

    waitUntil([&] { return popUp->isClaimedTextShown(); }, "the second claim", 5s);
    EXPECT_TRUE(
        tips.contains(Localization::getText("LOTTO.REWARD_SUCCEED", Amount(second->prize()->money).text())));
    for (const auto& prize : server.world().state.get<devserver::LuckyPot>().prizes)
        EXPECT_TRUE(prize.isClaimed);
}

TEST_F(LuckyPots, AClaimClosedBeforeItsAnswerEndsInADialogAndALogoutEndsIt) {
    // Two seconds leave time to close the pop-up before the answer comes.
    server.on(CLAIM).delay(2s).once();
    sitAtPotTable();
    winThePot();
    waitFor(ofType<LottoRewardPopUp>());
    pressBack();
    waitForNo(ofType<LottoRewardPopUp>());
    const QString paid = Localization::getText(
        "LOTTO.REWARD_SUCCEED",
        Amount(server.world().state.get<devserver::LuckyPot>().prizes.back().money).text());
    waitFor(text(paid).within(ofType<Dialog>()), 5s);
    advance(500ms);
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));

    // Ten refusals are more than one claim's automatic attempts need, so a claim that went on
    // after the logout would show in the count.
    server.on(CLAIM).reply("1").times(10);
    const int earlier = claims();
    winThePot();
    waitFor(ofType<LottoRewardPopUp>());
    waitUntil([&] { return claims() > earlier; }, "the first attempt");
    // The first failure has come back, and the next attempt waits its half second.
    advance(300ms);
    const int before = claims();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Three seconds would hold several half-second gaps, so an attempt left waiting by the logout
    // would have been sent by now.
    advance(3s);
    EXPECT_EQ(claims(), before) << "nothing is claimed for a player who has gone";
    EXPECT_FALSE(sees(textOf("LOTTO.REWARD_FAIL")));
}

} // namespace cardora
