#include "devserver/features/Mailbox.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/features/TreasureBoxes.h"
#include "devserver/features/WheelState.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/activity/codes/RewardCodePopUp.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/friends/popup/FriendPopUp.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/mail/rows/MailItemRender.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/seats/SeatManager.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "platform/core/Random.h"
#include "tests/journeys/store/StoreJourney.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/MatchCountDialog.h"
#include "ui/tips/TopTipView.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

constexpr int ROUNDS = 6;
constexpr std::uint64_t SEED = 2026'0417;
/// Long enough for every answer and push that a move sets off, and for the tips it shows to go.
constexpr auto SETTLING = 8s;
constexpr qint64 RICH = 40'000'000;
constexpr int ROSE = 1;
constexpr int TABLE_GIFT = 2;
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
/// The tournaments that take a fee.
constexpr int FIRST_PAID_RUN = 102;
constexpr int PAID_RUNS = 10;
const std::set<int> CHIP_KINDS{devserver::ScheduledRun::CHIP, devserver::ScheduledRun::CHIP_SCORE,
                               devserver::ScheduledRun::VX_CHIP, devserver::ScheduledRun::SCORE_CHIP,
                               devserver::ScheduledRun::CHIP_VX};
const devserver::Stage POT_TABLE{.rules = {.smallBlind = 100}};

class MoneyJourney;

/// One feature that moves chips, as a player uses it from the main page. `claims` is how many credits it may
/// bring at most, however often its button is tapped: a move that only spends has none, a withdrawal from the
/// bank one, and a hand at a table a task's reward, a treasure box, a level's and a relief.
struct Feature {
    const char* name;
    int claims;
    /// What it asks the servers, each of which may fail in a seeded way.
    const char* operations;
    void (*make)(MoneyJourney&);
    /// Hands move chips between seats, which the stand-in grants nothing for.
    bool playsHands = false;
};

class MoneyJourney : public StoreJourney {
public:
    Random chance{SEED};
    int taskClaims = 0;
    int boxesOpened = 0;
    /// Grants that a move may pay for earlier ones.
    int waiting = 0;

    /// Now and then makes the next answer to one of the operations silent, unreadable, refused or late.
    void spoil(const QStringList& operations) {
        if (operations.isEmpty() || chance.chance(0.6))
            return;
        devserver::Override& fault = server.on(chance.pick(operations));
        switch (chance.below(4)) {
        case 0: fault.silence().once(); break;
        case 1: fault.rubbish().once(); break;
        case 2: fault.refuse().once(); break;
        default: fault.delay(3s).once(); break;
        }
    }

    /// A purchase that the pay CGI left undelivered is handed over with the next one, and credited then.
    void buyChips() {
        const auto& delivered = devserver::deliveredOrders(server.world());
        for (const QString& order : billing().chargedOrders())
            waiting += delivered.contains(order) ? 0 : 1;
        waitUntil([this] { return !productsOnSale().empty(); }, "the products");
        const auto products = productsOnSale();
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE,
                                    products[size_t(chance.below(int(products.size())))]);
    }

    void claimMail() {
        devserver::deliverMail(server.world(), server.player(),
                               {.items = {{.name = "Chip", .chips = 1'000 * chance.between(1, 90)}}});
        tap(picture("main_email_btn_icon"));
        waitFor(ofType<MailPopUp>());
        advance(1s);
        // The newest mail, on top.
        tap(exactly(findAll(ofType<MailItemRender>()).front()));
        advance(0.5s);
        const QPointF claim = centerOf(textOf("EMAIL.GET_ATTACH").within(ofType<MailPopUp>()));
        tapAt(claim);
        if (chance.chance(0.5))
            tapAt(claim);
        advance(2s);
        tap(named("close").within(ofType<MailPopUp>()));
    }

    void spinWheel() {
        auto& served = server.player().state.get<devserver::WheelState>();
        served.times = chance.between(0, 1);
        served.nextPrize = chance.between(1, Wheel::SLOTS);
        context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
        advance(1s);
        const auto wheel = [this] { return find<ActivityWheelPopupPage>(); };
        waitUntil([&] { return wheel()->face().hasPrizeTable(); }, "the prize table");
        tap(named("turn"));
        advance(0.5s);
        if (sees(ofType<Dialog>())) {
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
            advance(0.5s);
        }
        waitUntil([&] { return !wheel()->isSpinning(); }, "the wheel at rest");
        advance(4s);
        // A prize that is not chips asks first where to send it.
        for (int layer = 0; layer < 3 && sees(ofType<ActivityWheelPopupPage>()); ++layer) {
            tap(exactly(findAll(named("close")).back()));
            advance(0.6s);
        }
    }

    void wearAGift() { context().dispatchEventWith(CommandEventNames::GIFT_BUY_FOR_SELF, ROSE); }

    void moveToTheBank() {
        const Query popUp = ofType<newCashPopup>();
        context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
        waitFor(popUp);
        advance(1s);
        const bool deposits = chance.chance(0.5);
        if (!deposits) {
            tap(textOf("LOGIN.DRAW_MONEY"));
            advance(0.4s);
        }
        for (int digit = chance.between(1, 4); digit > 0; --digit)
            tap(text(QString::number(chance.between(1, 9))).within(popUp));
        tap(textOf(deposits ? "LOGIN.SAVE_BANK" : "LOGIN.DRAW_BANK").within(popUp));
        advance(2s);
        pressBack();
    }

    /// A sign-up for a tournament that starts in hours and takes chips.
    void signUp() {
        auto& book = server.world().state.get<devserver::TournamentBook>();
        std::vector<int> takingChips;
        for (int mid = FIRST_PAID_RUN; mid < FIRST_PAID_RUN + PAID_RUNS; ++mid) {
            if (const auto* run = book.run(mid); run && CHIP_KINDS.contains(run->kind))
                takingChips.push_back(mid);
        }
        ASSERT_FALSE(takingChips.empty());
        const int mid = chance.pick(takingChips);
        devserver::ScheduledRun& run = *book.run(mid);
        run.entrants.erase(server.player().uid);
        run.start = server.world().scheduler.now() + 3h;
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
                                    TournamentApplication{mid, devserver::TournamentBook::unixTime(run.start),
                                                          TournamentApplication::CHIPS, "false"});
        advance(2s);
        closeDialogs();
    }

    void buyATicket() {
        context().dispatchEventWith(UIEventNames::SHOW_ACT_LOTTERY);
        advance(1s);
        if (sees(textOf("ACTIVITY.ACT_LOTTERY_BUY_LOTTERY").within(named("operation")))) {
            tap(named("operation"));
            advance(0.5s);
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
            advance(1s);
        }
        tap(named("close").within(ofType<LotteryTicketPopupPage>()));
    }

    void redeemACode() {
        const Query popUp = ofType<RewardCodePopUp>();
        context().dispatchEventWith(UIEventNames::SHOW_REWARD_CODE);
        waitFor(popUp);
        advance(0.5s);
        tap(ofType<AccountTextInput>().within(popUp));
        type("CARDORA2026");
        tap(textOf("ACTIVITY.ACT_REWARD_CODE_EXCHANGE"));
        advance(3s);
        tap(named("close").within(popUp));
    }

    void closeDialogs() {
        for (int layer = 0; layer < 3 && sees(ofType<Dialog>()); ++layer) {
            pressBack();
            advance(0.6s);
        }
    }

    /// A hand at a table that sells lucky-pot tickets, with a ticket, a gift for the table or a tip for the
    /// dealer on the way, and the treasure box claimed after it.
    void playAHand() {
        // A fresh box that opens within the hand.
        auto& boxes = server.player().state.get<devserver::TreasureBoxes>();
        boxes.ladder = {{2, 5'000 * chance.between(1, 4)}};
        boxes.next = 0;
        boxes.satSeconds = 0;
        const int openedBefore = boxes.opened;
        sitAt(POT_TABLE);
        advance(1s);
        if (chance.chance(0.5))
            context().dispatchEventWith(CommandEventNames::SUPER_LOTTO_BUY_NEXT);
        if (chance.chance(0.5))
            context().dispatchEventWith(CommandEventNames::GIFT_BUY_FOR_TABLE, TABLE_GIFT);
        if (chance.chance(0.5)) {
            waitForNo(ofType<DealerButtonGroup>());
            tap(ofType<TableDealer>());
            advance(0.7s);
            tap(textOf("ROOM.SEND_TIPS_TO_DEALER").within(ofType<DealerButtonGroup>()));
            advance(0.5s);
        }
        callDown();
        waitUntil([] { return !SeatManager::selfInGame(); }, "the hand's end");
        tap(picture("room-head-icon-stand"));
        waitUntil([] { return !SeatManager::selfInSeat(); }, "the player to stand");
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
        if (chance.chance(0.5))
            context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
        advance(1s);
        boxesOpened += boxes.opened - openedBefore;
        advance(PAID_OUT);
        // A task that the hand finished is claimed from its tip, now and then with a second tap.
        const Query claim = textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>());
        if (sees(claim)) {
            ++taskClaims;
            const QPointF button = centerOf(claim);
            tapAt(button);
            if (chance.chance(0.5))
                tapAt(button);
            advance(2s);
        }
        askToLeave();
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
        if (sees(ofType<MatchCountDialog>()))
            pressBack();
    }

    void giveAFriendChips() {
        devserver::Account& player = server.player();
        devserver::Account& other = *server.world().account(*player.friends.begin());
        context().dispatchEventWith(CommandEventNames::OPEN_FRIEND_POP_UP);
        waitFor(ofType<FriendPopUp>());
        advance(0.5s);
        tap(text(other.nick).within(ofType<FriendPopUp>()));
        advance(0.3s);
        tap(named("giveChips"));
        advance(2s);
        pressBack();
    }
};

constexpr std::array FEATURES{
    Feature{"purchase", 1, "pay/delivery", [](MoneyJourney& journey) { journey.buyChips(); }},
    Feature{"mail claim", 1, "msg/reward", [](MoneyJourney& journey) { journey.claimMail(); }},
    Feature{"wheel spin", 1, "dazhuanpan/Play dazhuanpan/moneyPlay",
            [](MoneyJourney& journey) { journey.spinWheel(); }},
    Feature{"gift worn", 0, "shop/pay", [](MoneyJourney& journey) { journey.wearAGift(); }},
    Feature{"bank move", 1, "mobileBank/bankSaveMoney mobileBank/bankGetMoney",
            [](MoneyJourney& journey) { journey.moveToTheBank(); }},
    Feature{"chips to a friend", 0, "friend/giveChipsNew",
            [](MoneyJourney& journey) { journey.giveAFriendChips(); }},
    Feature{"tournament fee", 0, "match/applyNew match/applyNewW",
            [](MoneyJourney& journey) { journey.signUp(); }},
    Feature{"ticket bought", 0, "ticket/add", [](MoneyJourney& journey) { journey.buyATicket(); }},
    Feature{"reward code", 1, "code/reward", [](MoneyJourney& journey) { journey.redeemACode(); }},
    Feature{"hand at a table", 4, "", [](MoneyJourney& journey) { journey.playAHand(); }, true},
};

} // namespace

// Rounds of every feature that moves chips, in a seeded order: once each has settled, the stand-in, the
// model and the user bar hold one balance, and the stand-in's grants are what changed it, each paid once.
TEST_F(MoneyJourney, EveryFeatureThatMovesChipsLeavesOneBalanceOnEverySide) {
    server.player().money = RICH;
    logIn();
    advance(SETTLING);
    std::vector<const Feature*> order;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const Feature& feature : FEATURES)
            order.push_back(&feature);
    }
    chance.shuffle(order);

    std::map<QString, int> moved;
    for (size_t step = 0; step < order.size(); ++step) {
        const Feature* feature = order[step];
        SCOPED_TRACE(feature->name);
        // Half way, the rest is played by another account, whose balances the three sides follow instead.
        if (step == order.size() / 2) {
            logInAsAnotherPlayer();
            server.world().changeMoney(server.player(), RICH - server.player().money);
            advance(SETTLING);
        }
        const devserver::Uid player = server.player().uid;
        const QStringList operations = QString(feature->operations).split(' ', Qt::SkipEmptyParts);
        spoil(operations);
        const qint64 before = server.world().balance(server.player());
        const size_t movesBefore = server.world().moneyMoves().size();
        feature->make(*this);
        advance(SETTLING);
        for (const QString& operation : operations)
            server.restore(operation);
        ASSERT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);

        const qint64 now = server.world().balance(server.player());
        EXPECT_EQ(userData()->money(), now);
        EXPECT_TRUE(sees(text(Formatter::formatBigNumber(now)).within(ofType<UserInfoGroup>())))
            << "the user bar shows " << Formatter::formatBigNumber(now).toStdString();
        qint64 changed = 0;
        int grants = 0;
        for (const auto& [uid, change] : server.world().moneyMoves() | std::views::drop(movesBefore)) {
            changed += uid == player ? change : 0;
            grants += uid == player && change > 0 ? 1 : 0;
        }
        if (!feature->playsHands) {
            EXPECT_EQ(now - before, changed) << "the stand-in's balance moved only by what it granted";
        }
        EXPECT_LE(grants, feature->claims + std::exchange(waiting, 0)) << "a grant paid twice";
        moved[feature->name] += now != before ? 1 : 0;
    }
    for (const Feature& feature : FEATURES)
        EXPECT_GT(moved[feature.name], 0) << feature.name << " never moved a chip";
    EXPECT_GT(taskClaims, 0) << "no hand finished a task";
    EXPECT_GT(boxesOpened, 0) << "no treasure box was opened";
}

} // namespace cardora
