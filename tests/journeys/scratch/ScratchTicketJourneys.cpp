/*
 * Plays the scratch ticket through its pop-up against the test server: dealing, starting, winning,
 * losing, giving up, buying, reopening and the winners' list. Opening deals a ticket unless one is
 * unsettled, so a test that needs a certain ticket puts it into the server's TicketState first,
 * then rubs cells and compares the page with the request journal and the balance. USE deals, SUB
 * takes the ticket off the count at the first touch, REWARD settles it, ADD buys one and GET reads
 * the count. Journal counts grow through a whole test, so later checks include earlier requests.
 */
#include "devserver/features/TicketState.h"
#include "domain/UIEventNames.h"
#include "features/scratch/LotteryTicketCells.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/scratch/winners/LotteryLightBorder.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/journeys/scratch/TicketRubbing.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto USE = "ticket/use";
constexpr auto GET = "ticket/get";
constexpr auto SUB = "ticket/sub";
constexpr auto ADD = "ticket/add";
constexpr auto REWARD = "ticket/reward";

/// Cells numbered 11 to 18 paying 5K to 40K chips; a winner has 42 in cell 5, paying 500K.
devserver::Ticket ticketOf(bool wins) {
    devserver::Ticket ticket{.wins = wins, .winning = {17, 42}};
    // Cell numbers run from 21 to 28, so neither 17 nor 42 turns up unless the winner's branch
    // puts 42 in cell 5; there the payout becomes 500'000 instead of 30'000.
    for (int cell = 0; cell < 8; ++cell)
        ticket.cells[cell] = {21 + cell, 5'000 * (cell + 1)};
    if (wins)
        ticket.cells[5] = {42, 500'000};
    return ticket;
}

constexpr int TICKETS_HELD = 3;

class ScratchTicketJourney : public ActivityJourney {
public:
    // Granted while the fixture is built, before a test logs in, so the first opening already
    // finds three tickets.
    ScratchTicketJourney() { server.grant({.scratchTickets = TICKETS_HELD}); }

    devserver::TicketState& ticketsOfPlayer() { return server.player().state.get<devserver::TicketState>(); }

    void openTicket() {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_LOTTERY);
        advance(1s);
    }

    [[nodiscard]] Ref<LotteryTicketPopupPage> ticket() const { return find<LotteryTicketPopupPage>(); }

    /// The pixels of an area's cover.
    [[nodiscard]] static QImage coverOf(const LotteryTicketPopupPage& page,
                                        const char* area = "scratchCover") {
        return std::dynamic_pointer_cast<Image>(page.childByName(area))->texture()->source();
    }

    /// How much of the scratch area's cover is left at a point inside a cell, from 0 to 255.
    [[nodiscard]] int coverLeftIn(int index, QPointF offset) const {
        const QPointF at = ticket()->scratchCell(index).containerRectangle().topLeft() + offset;
        return qAlpha(coverOf(*ticket()).pixel(at.toPoint()));
    }

    /// Rubs a cell's cover off row by row, and lifts the finger.
    void wipe(bool scratchArea, int index) {
        const auto page = ticket();
        const QRectF area = scratchArea ? page->scratchArea() : page->winningArea();
        const QRectF cell = scratchArea ? page->scratchCell(index).containerRectangle()
                                        : page->winningCell(index).containerRectangle();
        // Cell rectangles are relative to their area and areas to the page, so both corners are
        // added up before the conversion to the stage, where presses are given.
        const QRectF inStage(page->localToGlobal(area.topLeft() + cell.topLeft() + QPointF(6, 6)),
                             page->localToGlobal(area.topLeft() + cell.bottomRight() - QPointF(6, 6)));
        press(inStage.topLeft());
        // Only the points that a move ends on are tested, so the finger goes in short steps.
        for (double y = inStage.top(); y <= inStage.bottom(); y += 16) {
            for (double x = inStage.left(); x <= inStage.right(); x += 16)
                moveTo({x, y});
        }
        release();
    }

    // Takes the short way over the check points alone, for tests that need a cell scratched but do
    // not look at the cover's pixels; wipe goes over the whole cell.
    void rubPoints(bool scratchArea, int index) { rubCell(*this, *ticket(), scratchArea, index); }
};

} // namespace

TEST_F(ScratchTicketJourney, AWinnerStartsAtTheFirstTouchBlinksAndIsPaidOnce) {
    logIn();
    ticketsOfPlayer().nextTicket = ticketOf(true);
    openTicket();
    EXPECT_EQ(server.journal().count(USE), 1);
    // Dealing leaves the count at 3; the ticket is taken off it only when the scratching starts
    // below.
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 3)));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_BUY_LOTTERY").within(named("operation"))));
    // The pair comes from ticketOf: 42 stands in scratch cell 5 and second among the winning
    // numbers, at index 1.
    EXPECT_EQ(ticket()->scratchRewardIndex(), 5);
    EXPECT_EQ(ticket()->winningRewardIndex(), 1);
    shot("scratch/ticket-dealt");

    // Cell 0 holds 21 and matches nothing, so this wipe shows the start of the ticket apart from
    // any progress on it.
    wipe(true, 0);
    advance(0.5s);
    EXPECT_EQ(server.journal().count(SUB), 1) << "at the first touch";
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 2)));
    EXPECT_FALSE(ticket()->scratchCell(0).scratched()) << "on a winner only the matching cells count";

    const qint64 before = userData()->money();
    wipe(false, 1);
    advance(0.5s);
    EXPECT_EQ(server.journal().count(REWARD), 0) << "the winning number alone finishes nothing";
    wipe(true, 5);
    advance(0.3s);
    EXPECT_TRUE(ticket()->scratchCell(5).lightLabel());
    EXPECT_TRUE(ticket()->winningCell(1).lightLabel());
    EXPECT_TRUE(ticket()->lightBorder().isGlowing());
    EXPECT_TRUE(sees(ofType<TaskRewardAnimation>()));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_GET_REWARD")));
    shot("scratch/ticket-won");
    advance(3s);
    EXPECT_EQ(server.journal().count(REWARD), 1);
    EXPECT_EQ(ticketsOfPlayer().paidWinners, 1);
    // The server has paid by now, but the client's balance follows in its own time, so it is
    // waited for rather than read at once.
    waitUntil([&] { return userData()->money() == before + 500'000; }, "the prize's chips");
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_TRY_AGAIN").within(named("operation"))));
    EXPECT_FALSE(ticket()->hasUnsettledTicket());

    // Settled, a close forgets the ticket and the next opening deals anew.
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(ofType<LotteryTicketPopupPage>()));
    openTicket();
    EXPECT_EQ(server.journal().count(USE), 2);
    EXPECT_FALSE(ticket()->scratchCell(5).lightLabel()) << "a new deal stops the blinking";
    EXPECT_EQ(ticket()->scratchRewardIndex(), -1) << "the old pair steers nothing";
}

// A winner's claim that fails is sent again, as an unusable answer is, so the prize is not left unpaid.
TEST_F(ScratchTicketJourney, AWinnersClaimThatFailsIsSentAgainAndPaidOnce) {
    logIn();
    ticketsOfPlayer().nextTicket = ticketOf(true);
    openTicket();
    // The journal keeps its requests over both rounds, so the expected total is 2 after the silent
    // claim and 4 after the refused one.
    int claims = 0;
    for (const bool isSilent : {true, false}) {
        SCOPED_TRACE(isSilent ? "a silent claim" : "a refused claim");
        const qint64 before = server.player().money();
        // The fault must stand before the rubbing, because finishing the pair sends the claim;
        // once() lets the repeated claim through.
        devserver::Override& fault = server.on(REWARD);
        (isSilent ? fault.silence() : fault.refuse()).once();
        rubPoints(true, ticket()->scratchRewardIndex());
        rubPoints(false, ticket()->winningRewardIndex());
        // The long limit leaves time for a silent claim to be given up before it is sent again.
        waitUntil([this] { return !ticket()->hasUnsettledTicket(); }, "the claim's end", 60s);
        claims += 2;
        EXPECT_EQ(server.journal().count(REWARD), claims) << "once more after the failure";
        EXPECT_EQ(server.player().money(), before + 500'000) << "paid once";
        waitUntil([&] { return userData()->money() == server.player().money(); }, "the prize's chips");
        // The next winner has to be in place before the tap, which deals the ticket for the
        // following round.
        ticketsOfPlayer().nextTicket = ticketOf(true);
        tap(named("operation"));
        advance(0.5s);
    }
}

TEST_F(ScratchTicketJourney, AHalfWipedTicketSurvivesAReopeningAndTheNextAccountStartsFresh) {
    logIn();
    ticketsOfPlayer().nextTicket = ticketOf(false);
    openTicket();
    wipe(true, 2);
    advance(0.5s);
    // A loser has no pair to steer by, so an ordinary cell counts here, unlike cell 0 of the
    // winner above.
    EXPECT_TRUE(ticket()->scratchCell(2).scratched());
    EXPECT_EQ(ticket()->scratchedCount(), 1);
    const QSizeF cell = ticket()->scratchCell(2).containerRectangle().size();
    EXPECT_EQ(coverLeftIn(2, {cell.width() / 2, cell.height() / 2}), 0);
    // The finger went to within 6 pixels of the cell's edges: the brush stops at them.
    EXPECT_EQ(coverLeftIn(1, {cell.width() / 2, cell.height() - 6}), 255) << "the cell above";
    // Indices run down a column of four: cells 1 and 3 lie above and below cell 2, and cell 6,
    // four further on, lies beside it.
    EXPECT_EQ(coverLeftIn(3, {cell.width() / 2, 6}), 255) << "the cell below";
    EXPECT_EQ(coverLeftIn(6, {6, cell.height() / 2}), 255) << "the cell beside";
    // Held here because find no longer reaches the page once it is closed, and its covers are
    // looked at both before and after that.
    const auto page = ticket();
    const QImage wiped = coverOf(*page);
    tap(named("close"));
    advance(1s);
    EXPECT_FALSE(sees(ofType<LotteryTicketPopupPage>()));
    EXPECT_TRUE(coverOf(*page).isNull()) << "away, the covers hold no pixels";
    EXPECT_TRUE(coverOf(*page, "winningCover").isNull());

    openTicket();
    EXPECT_EQ(coverOf(*ticket()), wiped) << "the covers come back as they were wiped";
    EXPECT_EQ(server.journal().count(USE), 1);
    EXPECT_EQ(server.journal().count(GET), 1) << "an unsettled ticket only reads the count";
    EXPECT_TRUE(ticket()->scratchCell(2).scratched());
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 2)));
    shot("scratch/ticket-half-wiped");

    // Given up, the half-wiped ticket is settled and the next one dealt at once.
    tap(named("operation"));
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_NOT_USED").within(ofType<Dialog>())));
    confirmDialog();
    advance(0.5s);
    // Giving up goes through the same REWARD request as finishing, and the deal that follows is
    // the second USE.
    EXPECT_EQ(server.journal().count(REWARD), 1);
    EXPECT_EQ(server.journal().count(USE), 2);
    EXPECT_FALSE(ticket()->scratchCell(2).scratched()) << "a whole new ticket";
    EXPECT_FALSE(ticket()->isStarted());
    // Still 2: the new ticket is dealt but not touched yet, so it has not been taken off the
    // count.
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 2)));
    wipe(true, 4);
    advance(0.5s);
    EXPECT_TRUE(ticket()->scratchCell(4).scratched());

    logInAsAnotherPlayer();
    // The fixture's grant went to the first player, so the new account needs its own three
    // tickets.
    server.grant({.scratchTickets = TICKETS_HELD});
    openTicket();
    EXPECT_EQ(server.journal().count(USE), 3) << "a fresh pop-up deals for the new account";
    EXPECT_FALSE(ticket()->scratchCell(4).scratched());
    EXPECT_EQ(ticket()->scratchedCount(), 0);
    EXPECT_FALSE(ticket()->isStarted());
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 3)));
}

TEST_F(ScratchTicketJourney, ALoserEndsOnTheReleaseAfterItsTenthCell) {
    logIn();
    ticketsOfPlayer().nextTicket = ticketOf(false);
    openTicket();
    for (int cell = 0; cell < 8; ++cell)
        wipe(true, cell);
    wipe(false, 0);
    advance(0.5s);
    // Nine of the ten cells are done here; without a pair the ticket needs all of them, eight in
    // the scratch area and two winning numbers.
    EXPECT_EQ(ticket()->scratchedCount(), 9);
    EXPECT_EQ(server.journal().count(REWARD), 0);
    wipe(false, 1);
    expectTip("ACTIVITY.ACT_LOTTERY_NO_REWARD");
    advance(0.5s);
    EXPECT_EQ(server.journal().count(REWARD), 1);
    EXPECT_FALSE(ticket()->hasUnsettledTicket());
    EXPECT_EQ(ticketsOfPlayer().paidWinners, 0);
    shot("scratch/ticket-lost");
}

TEST_F(ScratchTicketJourney, BuyingDealsAtOnceOnlyWithoutAnUnsettledTicket) {
    logIn();
    // Takes back the three tickets granted by the fixture, so the pop-up opens with nothing to
    // scratch.
    server.grant({.scratchTickets = -TICKETS_HELD});
    openTicket();
    wipe(true, 0);
    expectTip("ACTIVITY.ACT_LOTTERY_NO_LOTTERY");
    EXPECT_EQ(server.journal().count(SUB), 0);
    EXPECT_EQ(coverLeftIn(0, QPointF(20, 20)), 255) << "a touch without a ticket wipes nothing";

    // Answered with 0, the purchase ends in the tip about missing chips, while the garbled answer
    // further down ends in the network tip; neither raises the count.
    server.on(ADD).reply("0").once();
    tap(named("operation"));
    confirmDialog();
    expectTip("ROOM.NOT_ENOUGH_CHIPS");
    EXPECT_FALSE(ticket()->coversTakeTouches()) << "until the next dealing";
    server.on(ADD).rubbish().once();
    tap(named("operation"));
    confirmDialog();
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 0))) << "a garbled purchase buys nothing";

    // Read after both failed purchases, so the difference of 10'000 is the price of the one that
    // succeeds.
    const qint64 before = userData()->money();
    tap(named("operation"));
    confirmDialog();
    expectTip("ACTIVITY.ACT_LOTTERY_BUY_SUCCEED");
    advance(0.5s);
    EXPECT_EQ(server.journal().count(USE), 2) << "the bought ticket is dealt at once";
    EXPECT_TRUE(ticket()->hasUnsettledTicket());
    EXPECT_TRUE(ticket()->coversTakeTouches());
    waitUntil([&] { return userData()->money() == before - 10'000; }, "the price taken once");

    // With a ticket unsettled a purchase only raises the count.
    tap(named("operation"));
    confirmDialog();
    advance(0.5s);
    EXPECT_EQ(server.journal().count(USE), 2);
    // The first bought ticket is untouched and still counted, so the second brings the count to 2.
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 2)));

    // Reopened with the ticket unsettled, a garbled count leaves the count as it was.
    tap(named("close"));
    advance(1s);
    // Placed before the opening, since reopening with an unsettled ticket sends GET.
    server.on(GET).rubbish().once();
    openTicket();
    EXPECT_EQ(server.journal().count(GET), 1);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", 2)));
}

TEST_F(ScratchTicketJourney, TheWinnersListUnfoldsAtItsButtonAndFoldsOnTheBackKey) {
    server.world().state.get<devserver::ScratchWinners>().latest = {
        {"Hoàng Long", 1'000'000, server.world().calendar.unixTime()}};
    logIn();
    openTicket();
    shot("scratch/winners-folded");
    tap(named("winners"));
    advance(1s);
    EXPECT_EQ(server.journal().count("ticket/show"), 1);
    EXPECT_FALSE(ticket()->isListFolded());
    EXPECT_TRUE(sees(text("Hoàng Long")));
    shot("scratch/winners-open");

    pressBack();
    advance(1s);
    EXPECT_TRUE(ticket()->isListFolded()) << "the back key folds the list first";
    EXPECT_TRUE(sees(ofType<LotteryTicketPopupPage>()));
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(ofType<LotteryTicketPopupPage>()));
}

class ScratchTicketAtEachScreen : public ScratchTicketJourney, public testing::WithParamInterface<QSize> {
protected:
    // Runs before SetUp and logIn, so the pages are laid out for this screen size from the start.
    ScratchTicketAtEachScreen() { device().facts.screenSize = GetParam(); }

    /// The least room between a button's ends and its label, in design pixels.
    static constexpr double LABEL_ROOM = 8;
};

TEST_P(ScratchTicketAtEachScreen, TheWinnersButtonHoldsItsLabelWithRoomAtBothEnds) {
    logIn();
    openTicket();
    const QRectF button = find(named("winners"))->stageBounds();
    const QRectF label =
        find(textOf("ACTIVITY.ACT_LOTTERY_REWARD_LIST").within(named("winners")))->stageBounds();
    const double room = layoutScale(LABEL_ROOM);
    EXPECT_TRUE(label.left() - button.left() >= room && button.right() - label.right() >= room)
        << "the label spans " << label.left() << ".." << label.right() << " of the button's " << button.left()
        << ".." << button.right();
    shot(QString("scratch/%1x%2-ticket").arg(GetParam().width()).arg(GetParam().height()));

    // The rule under the button ends inside the rim that the ticket draws 8 from its edge.
    constexpr double RIM = 9;
    const QRectF ticket = find(picture("lotter-ticket-background"))->stageBounds();
    const QRectF rule = find(textOf("ACTIVITY.ACT_LOTTERY_RULE_DESCRIBE"))->stageBounds();
    EXPECT_LE(rule.bottom(), ticket.bottom() - layoutScale(RIM));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScratchTicketAtEachScreen,
    testing::Values(QSize(1280, 720), QSize(1920, 1080), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // Names each case by its size, such as 1280x720; a test name may hold only letters, digits
        // and underscores, so a plain x joins the numbers.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

// Seeded tickets bought, started, given up, finished and closed half wiped, with garbled starts and
// settlements, against the stand-in's dealing.
TEST_F(ScratchTicketJourney, OverAHundredSeededTicketsTheCountFollowsTheServerAndEachWinnerIsPaidOnce) {
    constexpr int TICKETS = 100;
    // The fixed seed makes the same choices on each run, so a failure at a given round can be
    // repeated.
    Random chance(2029);
    logIn();
    auto& served = ticketsOfPlayer();
    openTicket();
    // ASSERT_EQ leaves only this lambda when it fails; the round itself goes on.
    const auto expectCountOfServer = [&](const char* after, int round) {
        ASSERT_EQ(ticket()->lotteryNum(), server.player().scratchTickets())
            << after << " of ticket " << round;
        EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", server.player().scratchTickets())))
            << after << " " << round;
    };
    int winners = 0;
    for (int round = 0; round < TICKETS; ++round) {
        // The operation button changes its job: it offers a purchase, deals the next ticket or
        // gives up the present one, so its label is read first.
        const bool offersBuying = sees(textOf("ACTIVITY.ACT_LOTTERY_BUY_LOTTERY").within(named("operation")));
        ASSERT_TRUE(server.player().scratchTickets() > 0 || offersBuying);
        if (offersBuying && (server.player().scratchTickets() == 0 || chance.chance(0.3))) {
            tap(named("operation"));
            confirmDialog();
            advance(0.5s);
            expectCountOfServer("buying", round);
        }
        // A purchase has already dealt if no ticket was unsettled; otherwise this tap asks for the
        // next one.
        if (!ticket()->hasUnsettledTicket()) {
            tap(named("operation"));
            advance(0.5s);
        }
        ASSERT_TRUE(ticket()->hasUnsettledTicket()) << "dealt " << round;
        ASSERT_TRUE(served.held);
        // Read now, because settling clears the held ticket and the outcome is still needed
        // afterwards.
        const bool wins = served.held->wins;
        // Armed before the first rub, which is what sends SUB; the shown count must agree with the
        // server even after a garbled answer.
        if (chance.chance(0.2))
            server.on(SUB).rubbish().once();
        // On a winner one half of the pair is rubbed now and the other later, which leaves the
        // ticket unfinished in between; a loser starts with cell 0.
        const int scratchCell = wins ? ticket()->scratchRewardIndex() : 0;
        const int winningCell = wins ? ticket()->winningRewardIndex() : 0;
        rubPoints(true, scratchCell);
        advance(0.5s);
        expectCountOfServer("starting", round);

        if (chance.chance(0.2)) {
            // Closed half wiped, it keeps the ticket and only reads the count.
            tap(named("close"));
            advance(1s);
            openTicket();
            expectCountOfServer("reopening", round);
        }
        // With no ticket left the button offers a purchase instead of giving up, so this branch
        // needs a count above 0.
        if (server.player().scratchTickets() > 0 && chance.chance(0.1)) {
            tap(named("operation"));
            confirmDialog();
            advance(0.5s);
            // A winner given up is paid too, so it joins the tally that later rounds compare with
            // paidWinners.
            winners += wins ? 1 : 0;
            // The server may already hold the next ticket here, so only a held ticket that was
            // also started would be the old one.
            ASSERT_FALSE(served.held && served.started) << "given up " << round;
            expectCountOfServer("giving up", round);
            continue;
        }
        if (chance.chance(0.2))
            server.on(REWARD).rubbish().once();
        if (wins) {
            rubPoints(false, winningCell);
        } else {
            // Starts at 1 because a loser's cell 0 was rubbed at the start of the round.
            for (int cell = 1; cell < LotteryTicketPopupPage::SCRATCH_CELLS; ++cell)
                rubPoints(true, cell);
            for (int cell = 0; cell < LotteryTicketPopupPage::WINNING_CELLS; ++cell)
                rubPoints(false, cell);
        }
        advance(1s);
        ASSERT_FALSE(ticket()->hasUnsettledTicket()) << "finished " << round;
        ASSERT_FALSE(served.held);
        winners += wins ? 1 : 0;
        ASSERT_EQ(served.paidWinners, winners) << "paid once, ticket " << round;
        expectCountOfServer("settling", round);
    }
    // Makes sure the run met more than 10 winners, without which the paid-once checks would prove
    // little.
    EXPECT_GT(winners, TICKETS / 10);
    tap(named("close"));
    advance(10s);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "once the pushes settle";
}

} // namespace cardora
