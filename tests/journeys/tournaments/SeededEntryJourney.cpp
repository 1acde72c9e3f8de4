/*
 * Signs a player up for tournaments round after round, with the run, the balances and the choices
 * drawn from a seeded generator, and compares the server's purse before and after. In each round
 * the fee shown is worked out from the run's kind, looked for in the pop-up, and then either taken
 * in full or not at all. The second test does the same for sit-and-go tables, where a balance that
 * is too small brings the store offer instead. Both end by checking that the random rounds really
 * reached the cases that matter.
 */
#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentVO.h"
#include "features/tournaments/data/MttHallList.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "features/tournaments/sng/items/HighItem.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/tournaments/sng/items/MastersItem.h"
#include "features/tournaments/sng/items/PrimaryItem.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "tests/support/TableJourney.h"
#include "ui/hub/UIControl.h"
#include "ui/inputs/SlotCheck.h"
#include "ui/popups/Dialog.h"
#include "util/Formatter.h"

#include <random>

namespace cardora {

namespace {

using devserver::ScheduledRun;
using devserver::TournamentBook;

constexpr int SIGN_UPS = 100;
constexpr int ENTRIES = 12;
// A fixed seed makes a failing round repeatable. Every draw comes from the one generator, so
// adding, removing or moving a roll changes all the rounds after it.
constexpr unsigned SEED = 20'261'229;
constexpr int FIRST_RUN = 101;
// Inclusive: the draw is 101 + 1 + roll(10), which gives runs 102 to 111.
constexpr int LAST_RUN = 111;

/// Sign-ups with random kinds, choices, balances and answers, and sit-and-go entries with random balances:
/// what is taken is exactly the fee shown, or nothing.
class SeededEntry : public TableJourney {
public:
    // GoogleTest builds a new fixture for each test, so each test starts again from the seed.
    std::mt19937 dice{SEED};

    // Gives 0 to below - 1, so below must be at least 1.
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice); }

    TournamentBook& book() { return server.world().state.get<TournamentBook>(); }

    // Holds all that a fee can be taken from. Equality compares the four together, so a fee taken
    // from the wrong currency fails just as a wrong amount does.
    struct Purse {
        qint64 chips;
        int mirrun;
        int score;
        int cards;

        bool operator==(const Purse&) const = default;
    };

    // Reads the server's account, not what the client displays.
    [[nodiscard]] Purse purse() {
        devserver::Account& player = server.player();
        return {server.world().balance(player), player.gold(), player.points(),
                player.prop(devserver::Prop::INVITATION_CARD)};
    }

    // Draws small purses on purpose, so that some cannot pay. Chips become 0, 300,000 or 600,000,
    // with perhaps one more; gold 0, 8 or 16; points 0, 200 or 400; cards 0 or 1. settleMoney is
    // given a difference, which is why the present balance is subtracted: from 120,000 to 300,000
    // it is 180,000.
    void fillPurse() {
        devserver::Account& player = server.player();
        ASSERT_TRUE(server.world().settleMoney(player,
                                               roll(3) * 300'000 - server.world().balance(player) + roll(2),
                                               devserver::World::Party::House));
        server.world().pushBalance(player);
        const int gold = roll(3) * 8;
        const int points = roll(3) * 200;
        server.hold({.gold = gold, .points = points, .props = {{devserver::Prop::INVITATION_CARD, roll(2)}}});
    }

    /// The record of the run as the hall's list delivers it.
    [[nodiscard]] Ref<TournamentVO> listed(int mid) {
        context().dispatchEventWith(CommandEventNames::MTTHALL_GET_MTTLIST, MttHallList::MTT_LIST_NORMAL);
        advance(500ms);
        const auto list = model().getData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA);
        // If the model has no list yet, the loop runs over an empty one and the caller gets null,
        // as it does for a run that is not listed.
        for (const auto& tournament : list ? list->data : RecordList<TournamentVO>{})
            if (tournament->mid == mid)
                return tournament;
        return nullptr;
    }

    /// What the pop-up offered for the currency chosen, and the purse as that fee leaves it.
    [[nodiscard]] std::pair<QString, Purse> expectedFee(const ScheduledRun& run, int payType, Purse purse) {
        // The purse came by value, so the caller's copy stays as it was. A field may drop below
        // zero here when the player cannot pay; that does no harm, as the result is compared after
        // an accepted sign-up alone. The default case is the invitation card, which costs one and
        // has no amount in its text.
        switch (payType) {
        case 1:
            purse.chips -= run.chips;
            return {Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", Amount(run.chips).text()),
                    purse};
        case 2:
            purse.mirrun -= run.mirrun;
            return {Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_VX", run.mirrun), purse};
        case 3:
            purse.score -= run.points;
            return {Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_SCORE", run.points), purse};
        default: purse.cards -= 1; return {Localization::getText("STORE.STORE_USER_PRO_INVITE_CARD"), purse};
        }
    }
};

TEST_F(SeededEntry, EachAcceptedSignUpTakesTheFeeShownAndARefusedOneNothing) {
    logIn();
    int accepted = 0;
    for (int round = 0; round < SIGN_UPS; ++round) {
        SCOPED_TRACE(round);
        // The free run takes nothing, so it would show nothing either way.
        const int mid = FIRST_RUN + 1 + roll(LAST_RUN - FIRST_RUN);
        ScheduledRun& run = *book().run(mid);
        // A hundred rounds share ten runs, so an earlier sign-up has to be forgotten. Otherwise
        // the check of the entrants below would take an old entry for this round's.
        run.entrants.erase(server.player().uid);
        fillPurse();
        // About one round in eight is refused whatever the purse holds, which covers a refusal of
        // a player who could have paid.
        const bool refusedAnyway = roll(8) == 0;
        if (refusedAnyway)
            book().applyAnswer = -6;
        const auto tournament = listed(mid);
        ASSERT_TRUE(tournament);
        context().dispatchEventWith(UIEventNames::SHOW_TOURNAMENT_APPLY, tournament);
        waitFor(ofType<TournamentApplyPopUp>());

        const auto checks = findAll(ofType<SlotCheck>());
        // Counts on the two-fee kinds being numbered without gaps between these two names.
        const bool twoFees = run.kind >= ScheduledRun::CHIP_SCORE && run.kind <= ScheduledRun::CHIP_VX;
        const bool second = twoFees && roll(2) == 1;
        if (second)
            tap(exactly(checks[1]));
        // Maps a run's kind to the pay types of its first and second choice. Kinds with one fee
        // repeat it. For kind 5 the first choice pays with type 2 and the second with type 3, so
        // ticking the second box must cost points. A kind that is absent makes at() throw.
        static const std::map<int, std::pair<int, int>> PAY_TYPES{
            {1, {1, 1}}, {2, {2, 2}}, {3, {3, 3}}, {4, {1, 3}}, {5, {2, 3}},
            {6, {2, 1}}, {7, {3, 1}}, {8, {3, 2}}, {9, {1, 2}}, {10, {5, 5}},
        };
        const auto [firstPay, secondPay] = PAY_TYPES.at(run.kind);
        const Purse before = purse();
        const auto [feeText, afterPaying] = expectedFee(run, second ? secondPay : firstPay, before);
        EXPECT_TRUE(sees(textContaining(feeText).within(ofType<TournamentApplyPopUp>())))
            << feeText.toStdString();
        tap(textOf("HALL.APPLY_TOURNAMENT"));
        advance(1s);
        // Cleared before the next round, or the forced refusal would carry over into it.
        book().applyAnswer.reset();

        // The server's list of entrants decides which purse to expect; the test does not predict
        // whether a sign-up succeeds.
        if (run.entrants.contains(server.player().uid)) {
            ++accepted;
            EXPECT_EQ(purse(), afterPaying);
        } else {
            EXPECT_EQ(purse(), before);
        }
        // The next round waits for a sign-up pop-up, and one left open from this round would
        // satisfy that wait too early.
        UIControl::instance().removeAllPopup();
        advance(1s);
    }
    RecordProperty("accepted", accepted);
    // More than 25 and fewer than 100 accepted means that both branches above have run.
    EXPECT_GT(accepted, SIGN_UPS / 4);
    EXPECT_LT(accepted, SIGN_UPS);
}

TEST_F(SeededEntry, ASitAndGoEntryTakesItsFeeOrOffersTheStoreAndTheHallShowsTheBalance) {
    enterLobby();
    advance(1500ms);
    // The order must be that of the first four tiers in the book, because one index picks both the
    // tile to tap and the charges to expect.
    const std::array<Query, 4> tiers{ofType<PrimaryItem>(), ofType<IntermediateItem>(), ofType<HighItem>(),
                                     ofType<MastersItem>()};
    int entered = 0;
    for (int round = 0; round < ENTRIES; ++round) {
        SCOPED_TRACE(round);
        devserver::Account& player = server.player();
        // Brings the balance to 1.5, 3, 4.5 or 6 million, again by settling the difference.
        ASSERT_TRUE(server.world().settleMoney(player,
                                               (1 + roll(4)) * 1'500'000 - server.world().balance(player),
                                               devserver::World::Party::House));
        server.world().pushBalance(player);
        tap(picture("main_sng_btn_icon"));
        waitForScreen(ScreenNames::KNOCKOUT_HALL);
        advance(2s);
        const qint64 before = server.world().balance(player);
        EXPECT_TRUE(sees(text(" " + Formatter::formatBigNumber(Value(before)))));

        const int tier = roll(4);
        const devserver::SngTier& chosen = book().tiers[tier];
        tap(tiers[tier]);
        advance(1s);
        // Both charges count, and a balance exactly equal to their sum is enough to enter.
        if (before < chosen.applyCharge + chosen.serviceCharge) {
            EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_CHIP")));
            tap(textOf("COMMON.CANCEL"));
            advance(1s);
            EXPECT_EQ(server.world().balance(player), before);
            pressBack();
            waitForScreen(ScreenNames::MAIN_PAGE);
            // Back on the main page, where the next round starts, and not counted as entered.
            continue;
        }
        tap(textOf("HALL.APPLY_MATCH"));
        waitForScreen(ScreenNames::GAME_ROOM);
        waitForTable();
        ++entered;
        EXPECT_EQ(server.world().balance(player), before - chosen.applyCharge - chosen.serviceCharge);
        askToLeave();
        advance(1s);
        // Leaving a table that may start any moment asks first.
        if (sees(ofType<Dialog>()))
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        waitForScreen(ScreenNames::KNOCKOUT_HALL);
        advance(2s);
        // Compares with the server's balance at this moment instead of the earlier sum, so it
        // checks what the hall displays and not what leaving does to the chips.
        EXPECT_TRUE(sees(text(" " + Formatter::formatBigNumber(Value(server.world().balance(player))))));
        pressBack();
        waitForScreen(ScreenNames::MAIN_PAGE);
    }
    // Without a single entry the check of the charge would not have run at all.
    EXPECT_GT(entered, 0);
}

} // namespace

} // namespace cardora
