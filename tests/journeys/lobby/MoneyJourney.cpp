#include "devserver/control/Grants.h"
#include "devserver/features/ActivityProgress.h"
#include "devserver/features/DailyLogins.h"
#include "devserver/features/DiamondState.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/LuckyPot.h"
#include "devserver/features/Mailbox.h"
#include "devserver/features/NewcomerBook.h"
#include "devserver/features/PenaltyState.h"
#include "devserver/features/ProfileState.h"
#include "devserver/features/SpringState.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/features/TicketState.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/features/TreasureBoxes.h"
#include "devserver/features/WheelState.h"
#include "devserver/poker/Card.h"
#include "devserver/room/Croupier.h"
#include "devserver/room/SlotMachine.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Levels.h"
#include "devserver/world/PlayedHands.h"
#include "devserver/world/Stakes.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftVO.h"
#include "domain/room/UserCrashData.h"
#include "domain/store/Props.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/centre/NewestContent.h"
#include "features/activity/codes/RewardCodePopUp.h"
#include "features/activity/codes/SerialNumberExchangeReward.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/diamond/activity/ActDiamondWinner.h"
#include "features/diamond/notices/ActDiamondRewardPopup.h"
#include "features/diamond/ranking/ActDiamondWinnerRankPopup.h"
#include "features/diamond/ranking/DiamondRankRow.h"
#include "features/dolls/DollCollectPopupPage.h"
#include "features/friends/popup/FriendPopUp.h"
#include "features/gifts/detail/DueGiftPopupPage.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/lobby/userbar/UserInfoGroup.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/mail/rows/MailItemRender.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/penalty/PenaltyKickGame.h"
#include "features/profile/accounts/CreateAccountTipPopUp.h"
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/glory/GloryPopUp.h"
#include "features/profile/glory/achievements/GloryDetailPanel.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/rewards/quiz/PreventCheatRewardPopup.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/store/localpay/StorePopUpAccountInputPage.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "features/table/frame/TableDealer.h"
#include "features/table/relief/UserCrash.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/face/Wheel.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "features/wheel/springs/NewActivityWheelPopUpPage.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/widgets/List.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/diamond/DiamondDays.h"
#include "tests/journeys/minigames/SlotDrawer.h"
#include "tests/journeys/penalty/PenaltyKicks.h"
#include "tests/journeys/profile/AchievementCells.h"
#include "tests/journeys/scratch/TicketRubbing.h"
#include "tests/journeys/store/StoreJourney.h"
#include "tests/support/DailyRewardPage.h"
#include "tests/support/TournamentRuns.h"
#include "tests/support/TutorialSteps.h"
#include "ui/cards/RoomFeedPopUp.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/MatchCountDialog.h"
#include "ui/tips/TopTipView.h"
#include "ui/web/WebWindow.h"
#include "util/Formatter.h"

#include <set>
#include <stdexcept>

namespace cardora {

namespace {

constexpr int ROUNDS = 6;
constexpr std::uint64_t SEED = 2026'0417;
/// The seeds that every run takes: the first, and each that found a fault of the game.
const std::vector<std::uint64_t> SEEDS_AWAY_FROM_THE_TABLES{SEED, 21, 25};
const std::vector<std::uint64_t> SEEDS_AT_THE_TABLES{SEED};
/// Names another seed to take in their place, as in CARDORA_MONEY_SEED=7.
constexpr char SEED_SETTING[] = "CARDORA_MONEY_SEED";
/// Long enough for every answer and push that a move sets off, and for the tips it shows to go.
constexpr auto SETTLING = 8s;
/// The HTTP service's, after which an unanswered request may go again.
constexpr auto REQUEST_TIME_OUT = 20s;
constexpr qint64 RICH = 40'000'000;
constexpr int ROSE = 1;
constexpr int TABLE_GIFT = 2;
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
/// Long enough for the tips that a hand's end queues to show one after another.
constexpr auto TIPS_PASS = 30s;
/// Long enough for a task's tip to follow the last tip or the task's end: it waits for its icon.
constexpr auto TIPS_QUIET = 2s;
/// The tournaments that take a fee.
constexpr int FIRST_PAID_RUN = 102;
constexpr int PAID_RUNS = 10;
const std::set<int> CHIP_KINDS{devserver::ScheduledRun::CHIP, devserver::ScheduledRun::CHIP_SCORE,
                               devserver::ScheduledRun::VX_CHIP, devserver::ScheduledRun::SCORE_CHIP,
                               devserver::ScheduledRun::CHIP_VX};
/// The tips that a hand's end queues, of its tasks and of a level that its experience reached, lie over the
/// stand button; the pause between hands leaves the player the time to let them pass and stand.
const devserver::Stage POT_TABLE{.rules = {.smallBlind = 100, .pause = TIPS_PASS + 5s}};
/// The tournaments played to their end, each a run of its own whose entry is open, so that the sign-up leads
/// to its table.
constexpr int FIRST_PLAYED_RUN = 150;
constexpr qint64 TOURNAMENT_FEE = 200'000;
constexpr auto RUN_STARTS_IN = 12s;
/// Places to finish a run in: its winner, out at its last table with a prize, and 0 for out at the first
/// table with none.
const std::vector<int> TOURNAMENT_PLACES{1, 2, 5, 9, 0};
/// Lines that the slot deals: three of a kind pays five times the stake, a pair gives it back, a high card
/// takes it.
const std::vector<const char*> SLOT_LINES{"9s 9h 9d 4c Kd", "Js Jh 2d 4c Kd", "2s 5h 9d Jc Kd"};
constexpr int MOST_PULLS = 3;
/// The gifts of the shop's catalogue that the newcomer reward's second and third steps bring, by step.
const std::map<int, int> NEWCOMER_GIFTS{{2, 9}, {3, 15}};
constexpr auto NEWCOMER_GIFT_FROM = "Quà tân thủ";
/// How the stand-in answers a relief's report: as usual, with a refusal, or not at all.
constexpr int REPORT_REFUSED = 1;
constexpr int REPORT_LOST = 2;
/// What becomes of the relief that a bankruptcy is owed.
enum class Relief { GRANTED, LOST, REFUSED };
constexpr int RELIEF_OUTCOMES = 3;
/// Channels that no payment can go through here: the one of text messages, which tells that the message was
/// not sent, and the gateway's for airtime and for a bank transfer, which tell that the device does not take
/// the payment.
struct ChannelThatCannotPay {
    QString stab;
    QString payType;
    const char* refusal;
};
const std::vector<ChannelThatCannotPay> CHANNELS_THAT_CANNOT_PAY{
    {"tinnhan", "1", nullptr}, {"upoint", "2", "-93"}, {"atm_bca", "2", "-93"}};
/// The banner tells one tip after another, so the refusal may wait behind an earlier form's tip and the one
/// that says the message is being sent; the player watches the store for a while in any case.
constexpr auto REFUSAL_TOLD = 15s;
constexpr auto REFUSAL_SHOWN = 5s;
/// From the day's reward until the check of yesterday's diamond place has been answered.
constexpr auto RANK_CHECK = 5s;
/// The achievements of the career page's first two rows, which all carry a reward.
constexpr int FIRST_ACHIEVEMENT = 1;
constexpr int SHOWN_ACHIEVEMENTS = 8;
/// The activity centre's pages of the golden week, which pays once its hands are won, and of the golden hour,
/// which takes a serial code.
constexpr int GOLDEN_WEEK_PAGE = 0;
/// The kind of a login page's reward that the players invited bring.
constexpr int INVITATIONS = 4;
constexpr auto GOLDEN_WEEK_CLAIM = "act/claim";
constexpr int GOLDEN_HOUR_PAGE = 2;
/// The gift shop's tab of all the player's own gifts.
constexpr auto ALL_OWN_GIFTS = "0";

/// Eight cells paying 5K to 40K chips; a winner has a winning number in cell 5, paying 700K.
devserver::Ticket ticketOf(bool wins) {
    devserver::Ticket ticket{.wins = wins, .winning = {17, 42}};
    for (int cell = 0; cell < 8; ++cell)
        ticket.cells[cell] = {21 + cell, 5'000 * (cell + 1)};
    if (wins)
        ticket.cells[5] = {42, 700'000};
    return ticket;
}

/// An account's gold, points, props of each kind, gifts of each id and scratch tickets, as the stand-in's
/// ledger names them.
using Goods = std::map<std::pair<devserver::World::Good, int>, qint64>;

Goods goodsOf(devserver::Account& account) {
    using Good = devserver::World::Good;
    Goods goods{{{Good::Gold, 0}, account.gold()},
                {{Good::Points, 0}, account.points()},
                {{Good::Ticket, 0}, account.scratchTickets()}};
    for (const auto& [kind, count] : account.props())
        goods[{Good::Prop, kind}] = count;
    for (const devserver::OwnedGift& gift : account.gifts())
        ++goods[{Good::Gift, gift.id}];
    return goods;
}

/// The features whose grant an account takes once for all: a second one in a tour is a grant paid twice.
const std::set<QString> ONCE_FOR_ALL{"quiz reward", "inviter code", "reward code", "serial code",
                                     "golden week"};

/// What moved from one to the other, without what did not.
Goods movedBetween(const Goods& before, Goods after) {
    for (const auto& [good, count] : before)
        after[good] -= count;
    std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
    return after;
}

std::vector<std::uint64_t> seedsOr(const std::vector<std::uint64_t>& taken) {
    if (qEnvironmentVariableIsSet(SEED_SETTING))
        return {qEnvironmentVariable(SEED_SETTING).toULongLong()};
    return taken;
}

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
    /// The rounds that use it; the slowest use fewer.
    int rounds = ROUNDS;
};

class MoneyJourney : public StoreJourney, public testing::WithParamInterface<std::uint64_t> {
public:
    Random chance{GetParam()};
    int taskClaims = 0;
    int boxesOpened = 0;
    int potsWon = 0;
    int newcomerSteps = 0;
    int newcomerGifts = 0;
    bool hasClaimedTheGoldenWeek = false;
    int sitAndGosPlayedAgain = 0;
    int invitationsCollected = 0;
    bool isFirstPurchase = true;
    bool isFirstSitAndGo = true;
    int winnersScratched = 0;
    int tournamentsPlayed = 0;
    int bankruptcies = 0;
    /// Grants that a move may pay for earlier ones.
    int waiting = 0;
    /// Whether the move's next answer goes unanswered, so that its request may go again once timed out.
    bool silenced = false;
    /// Whether one of the move's answers fails in some way.
    bool isSpoiled = false;
    /// Whether the move is the last of a feature that has not moved a chip yet in the tour, which then meets
    /// no fault and takes a prize of chips where it may win another.
    bool isLastChance = false;
    TournamentRuns runs{*this};
    AchievementCells achievements{*this};
    TutorialSteps tutorial{*this};
    SlotDrawer drawer{*this};

    /// Now and then makes the next answer to one of the operations silent, unreadable, refused or late.
    void spoil(const QStringList& operations) {
        if (operations.isEmpty() || chance.chance(0.6))
            return;
        isSpoiled = true;
        devserver::Override& fault = server.on(chance.pick(operations));
        switch (chance.below(4)) {
        case 0:
            fault.silence().once();
            silenced = true;
            break;
        case 1: fault.rubbish().once(); break;
        case 2: fault.refuse().once(); break;
        default: fault.delay(3s).once(); break;
        }
    }

    /// A purchase that the pay CGI left undelivered is handed over with the next one or at the next login,
    /// and credited then.
    void expectUndeliveredPurchases() {
        const auto& delivered = devserver::deliveredOrders(server.world());
        for (const QString& order : billing().chargedOrders())
            waiting += delivered.contains(order) ? 0 : 1;
    }

    /// Chips, the currency or a prop, bought in the store; the first purchase buys chips.
    void buyChips() {
        expectUndeliveredPurchases();
        waitUntil([this] { return !productsOnSale().empty(); }, "the products");
        auto products = productsOnSale();
        if (std::exchange(isFirstPurchase, false)) {
            std::erase_if(products, [](const Ref<ProductVO>& product) { return !isChips(*product); });
        }
        ASSERT_FALSE(products.empty());
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE,
                                    products[size_t(chance.below(int(products.size())))]);
        awaitTheOutcome();
    }

    /// Chips bought through a local channel of the main page's store: a card redeemed through the channel's
    /// form, now and then after a wrong password, or a bank's row paid on its page in the game's web window,
    /// now and then posted twice. A row whose page does not open is tapped again. Now and then the player
    /// first tries a channel that cannot pay here.
    void payThroughALocalChannel() {
        openFromTheMainPage();
        if (!isLastChance && chance.chance(0.3))
            tryAChannelThatCannotPay();
        if (chance.chance(0.4)) {
            chooseChannel("maycard", "1");
            for (const bool isRight : {chance.chance(0.7), true}) {
                if (field(0)->text().isEmpty())
                    typeInto(0, CARD_CODE);
                typeInto(1, isRight ? CARD_PASSWORD : "111111");
                tapOnceOrTwice(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
                advance(2s);
                if (isRight)
                    break;
            }
        } else {
            chooseChannel("nganhang", "2");
            const Query row = text(chance.pick(std::vector{"11,000 VND", "22,000 VND", "55,000 VND"}));
            for (int tries = 0; tries < 2 && !WebWindow::instance().isOpen(); ++tries) {
                tap(row);
                for (auto waited = 0s; waited < REQUEST_TIME_OUT && !WebWindow::instance().isOpen();
                     waited += 1s)
                    advance(1s);
                // An order that did not come says so, and the player taps the row again.
                if (!WebWindow::instance().isOpen())
                    awaitTheOutcome();
            }
            payOnThePaymentPage(chance.chance(0.3));
            tap(picture("common-close-btn-up").within(ofType<WebWindow>()));
            advance(0.5s);
        }
        closeStore();
    }

    /// A row of a text message's, an airtime bill's or a bank transfer's channel, none of which the desktop
    /// can pay through, having neither a phone line nor the payment gateway: the player is told so, and told
    /// of no payment under way or made.
    void tryAChannelThatCannotPay() {
        const auto& [stab, payType, refusal] = chance.pick(CHANNELS_THAT_CANNOT_PAY);
        chooseChannel(stab, payType);
        tap(text("11,000 VND"));
        advance(0.5s);
        // A text message's price is confirmed first.
        if (sees(ofType<Dialog>()))
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        const Query told =
            refusal == nullptr ? textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE") : resultTip(refusal);
        const std::vector<Query> success{textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"), resultTip("0"),
                                         resultTip("-95"), ofType<StorePopUpAccountInputPage>()};
        bool wasTold = false;
        for (auto waited = 0s; waited < REFUSAL_SHOWN || (!wasTold && waited < REFUSAL_TOLD); waited += 1s) {
            wasTold = wasTold || sees(told);
            for (const Query& claim : success)
                EXPECT_FALSE(sees(claim)) << stab.toStdString();
            advance(1s);
        }
        EXPECT_TRUE(wasTold) << stab.toStdString();
    }

    /// An achievement of the first rows that the account had not reached, reached now as by the hand that
    /// earned it, and its reward claimed in the achievements pop-up. A claim that fails is made again.
    void claimAnAchievement() {
        auto& profile = server.player().state.get<devserver::ProfileState>();
        std::vector<int> unreached;
        for (int id = FIRST_ACHIEVEMENT; id < FIRST_ACHIEVEMENT + SHOWN_ACHIEVEMENTS; ++id) {
            if (const auto found = profile.achievements.find(id);
                found == profile.achievements.end() || !found->second.isGained)
                unreached.push_back(id);
        }
        ASSERT_FALSE(unreached.empty());
        const QString id = QString::number(chance.pick(unreached));
        profile.gain(id.toInt());
        // A card offering to share an earlier win lies over the photo.
        if (const Query card = named("close").within(ofType<RoomFeedPopUp>()); sees(card)) {
            tap(card);
            advance(0.5s);
        }
        achievements.open();
        for (int tries = 0; tries < 3 && achievements.isClaimable(id); ++tries) {
            tapOnceOrTwice(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(exactly(achievements.cell(id))));
            waitUntil(
                [&] {
                    return !achievements.isClaimable(id) || sees(textOf("COMMON.BAD_NETWORK")) ||
                           sees(textOf("LOGIN.GLORY_REWARD_CLAIM_FAIL"));
                },
                "the claim's answer", REQUEST_TIME_OUT + 5s);
            advance(4s);
        }
        EXPECT_FALSE(achievements.isClaimable(id));
        // The back key closes the pop-up, and then the details panel that it was opened from.
        // The back key closes the detail that a second tap opened and the pop-up; a tap beside the panel that
        // it was opened from closes the panel, where the back key would go on to offer the logout.
        for (const Query& layer : {ofType<GloryDetailPanel>(), ofType<GloryPopUp>()}) {
            if (sees(layer)) {
                pressBack();
                waitForNo(layer);
            }
        }
        tapAt(at(1268, 300));
        waitForNo(ofType<UserDetailsPage>());
    }

    /// The tutorial, opened from the main page's drop-down and played to its end, and its reward received.
    /// Only the first time is the reward offered; only a granted claim closes the offer, so a player whose
    /// claim went unanswered taps again.
    void playTheTutorial() {
        tap(picture("main_btnList_btn_icon"));
        advance(0.5s);
        tap(picture("main_teacher_icon"));
        advance(0.5s);
        if (sees(ofType<StartTutoriaPopup>())) {
            tutorial.start();
        } else {
            waitFor(ofType<TutoriaOfNovice>());
            waitForScreen(ScreenNames::GAME_ROOM);
        }
        tutorial.finish();
        advance(1s);
        // A task's tip that the tutorial finished bears a button of the same words.
        const Query receive = textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN").within(ofType<StartTutoriaPopup>());
        for (int tries = 0; tries < 3 && sees(receive); ++tries) {
            tapOnceOrTwice(receive);
            advance(4s);
        }
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
    }

    void claimMail() {
        devserver::deliverMail(server.world(), server.player(),
                               {.items = {{.name = "Chip", .chips = 1'000 * chance.between(1, 90)}}});
        // A task's tip that an earlier move finished lies over the button, with its own button.
        waitForNo(ofType<TopTipView>(), TIPS_PASS);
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
        // A spin without a free one left costs chips, whatever it wins.
        served.times = isLastChance ? 0 : chance.between(0, 1);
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
        // A bought spin that went unanswered is asked for again after its time-out, and the wheel turns on.
        waitUntil([&] { return !wheel()->isSpinning(); }, "the wheel at rest", REQUEST_TIME_OUT + 20s);
        advance(4s);
        // A prize that is not chips asks first where to send it.
        for (int layer = 0; layer < 3 && sees(ofType<ActivityWheelPopupPage>()); ++layer) {
            tap(exactly(findAll(named("close")).back()));
            advance(0.6s);
        }
    }

    /// A spin of the red-pack wheel on six packs, whose prize a form for the phone may follow. A spin that
    /// failed stays deducted on the page until it is opened again with a fresh count, and the player then
    /// spins again.
    void spinTheRedPackWheel() {
        auto& packs = server.player().state.get<devserver::SpringState>();
        // The first slot holds chips.
        packs = {.packs = NewActivityWheelPopUpPage::PACKS_PER_SPIN,
                 .nextPrize = isLastChance ? 1 : chance.between(1, Wheel::SLOTS)};
        const Query page = ofType<NewActivityWheelPopUpPage>();
        for (int tries = 0; tries < 2 && packs.packs == NewActivityWheelPopUpPage::PACKS_PER_SPIN; ++tries) {
            context().dispatchEventWith(UIEventNames::ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP);
            waitFor(page);
            advance(1s);
            waitUntil([this] { return find<NewActivityWheelPopUpPage>()->face().hasPrizeTable(); },
                      "the prizes");
            tap(named("turn").within(page));
            waitUntil([this] { return !find<NewActivityWheelPopUpPage>()->isInAnimation(); },
                      "the wheel at rest", REQUEST_TIME_OUT + 10s);
            advance(3s);
            if (sees(ofType<ActivityWheelRewardPopup>())) {
                tap(named("close").within(ofType<ActivityWheelRewardPopup>()));
                advance(1s);
            }
            tap(named("close").within(page));
            advance(0.5s);
        }
    }

    void wearAGift() { context().dispatchEventWith(CommandEventNames::GIFT_BUY_FOR_SELF, ROSE); }

    void moveToTheBank() {
        const Query popUp = ofType<newCashPopup>();
        context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
        waitFor(popUp);
        advance(1s);
        // A player with nothing in the bank puts chips in.
        const bool deposits = server.player().bank() == 0 || chance.chance(0.5);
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
                                    TournamentApplication{mid, server.world().calendar.unixTime(run.start),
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
        expectTheTicketsShown();
        tap(named("close").within(ofType<LotteryTicketPopupPage>()));
    }

    /// The scratch tickets that the lottery's pop-up counts, the one place where the game shows them. A count
    /// that a failed answer left stale is asked for again at the next opening.
    void expectTheTicketsShown() {
        advance(1s);
        if (isSpoiled)
            return;
        EXPECT_EQ(find<LotteryTicketPopupPage>()->lotteryNum(), server.player().scratchTickets())
            << "the scratch tickets";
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

    /// The golden hour's serial code, exchanged in the activity centre; its answer's dialog is put off.
    void exchangeTheSerialCode() {
        const Query serial = ofType<SerialNumberExchangeReward>();
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, GOLDEN_HOUR_PAGE);
        advance(1s);
        tap(text("Đổi mã"));
        waitFor(serial);
        advance(0.5s);
        tap(ofType<AccountTextInput>().within(serial));
        type("GIOVANG");
        tapOnceOrTwice(textOf("COMMON.CONFIRM").within(serial));
        advance(2s);
        closeDialogs();
        for (int layer = 0; layer < 3 && sees(serial); ++layer) {
            pressBack();
            advance(0.6s);
        }
    }

    /// The golden week's prize, claimed in the activity centre by a player who has won its hands. Only the
    /// claim's answer takes the button away, so a player whose claim failed claims again. The first claim's
    /// answer, and now and then another's, comes only after the request has timed out, once the prize is
    /// paid.
    void claimTheGoldenWeek() {
        server.player().state.get<devserver::ActivityProgress>().winsAtStart =
            server.player().wins - devserver::ActivityProgress::GOLDEN_WEEK_WINS;
        const bool answersLate = !silenced && (!hasClaimedTheGoldenWeek || chance.chance(0.3));
        hasClaimedTheGoldenWeek = true;
        if (answersLate) {
            // In place of whatever else was to befall it.
            server.restore(GOLDEN_WEEK_CLAIM);
            server.on(GOLDEN_WEEK_CLAIM).delay(REQUEST_TIME_OUT + 2s).once();
        }
        const Query centre = ofType<ActivityNewestPopupPage>();
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, GOLDEN_WEEK_PAGE);
        waitFor(centre);
        advance(1s);
        const Query claim = text("Nhận thưởng").within(ofType<NewestContent>());
        for (int tries = 0; tries < 3 && sees(claim); ++tries) {
            tapOnceOrTwice(claim);
            advance(answersLate && tries == 0 ? REQUEST_TIME_OUT + 1s : 2s);
            closeDialogs();
        }
        if (sees(centre))
            tap(named("close").within(centre));
        advance(0.5s);
    }

    /// A login after a place on yesterday's diamond podium announces it a moment after the day's reward; the
    /// place is claimed in the ranking.
    void putAwayTheRankNotice() {
        if (sees(ofType<ActDiamondRewardPopup>())) {
            pressBack();
            advance(1s);
        }
    }

    /// Closes the notices left open, and the summary of a stay at a table, which comes once the player is
    /// back in the lobby.
    void closeDialogs() {
        for (int layer = 0; layer < 3 && (sees(ofType<Dialog>()) || sees(ofType<MatchCountDialog>()));
             ++layer) {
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
        expectTheTableFollows("seated");
        // The first hand always has a ticket, which wins.
        const bool buysATicket = potsWon == 0 || chance.chance(0.5);
        if (buysATicket)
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
        expectTheSeatFollows("the hand's end");
        claimATaskFromItsTip();
        waitForNo(ofType<TopTipView>(), TIPS_PASS);
        tap(picture("room-head-icon-stand"));
        waitUntil([] { return !SeatManager::selfInSeat(); }, "the player to stand");
        // Four of a kind with a ticket wins a share of the pot, which the table claims at once.
        if (buysATicket && (potsWon == 0 || chance.chance(0.8))) {
            devserver::winLuckyPot(server.world(), server.player(), 9,
                                   devserver::parseCards("As Ah Ac Ad Qs"));
            ++potsWon;
            waitFor(ofType<LottoRewardPopUp>());
            advance(3s);
            closeDialogs();
            if (sees(ofType<LottoRewardPopUp>()))
                pressBack();
        }
        advance(1s);
        EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "standing at the table";
        context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
        if (chance.chance(0.5))
            context().dispatchEventWith(UIEventNames::ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD);
        advance(1s);
        boxesOpened += boxes.opened - openedBefore;
        // Tips come one after another, so the task's may follow the box's.
        claimATaskFromItsTip();
        advance(PAID_OUT);
        // The way back lies under the tips, and the lucky pot's notice may come late.
        waitForNo(ofType<TopTipView>(), TIPS_PASS);
        closeDialogs();
        askToLeave();
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
        if (sees(ofType<MatchCountDialog>()))
            pressBack();
    }

    /// A task that the hand finished is claimed from its tip, now and then with a second tap. The player
    /// watches the tips as they come one after another until none has shown for a moment, since a task's tip
    /// shows only once its icon has arrived.
    void claimATaskFromItsTip() {
        const Query tip = ofType<TopTipView>();
        const Query claim = textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(tip);
        auto quietSince = Clock::now();
        waitUntil(
            [&] {
                if (sees(tip))
                    quietSince = Clock::now();
                return sees(claim) || Clock::now() - quietSince >= TIPS_QUIET;
            },
            "a task's tip or none", TIPS_PASS);
        if (sees(claim)) {
            ++taskClaims;
            const QPointF button = centerOf(claim);
            tapAt(button);
            if (chance.chance(0.5))
                tapAt(button);
            advance(2s);
        }
    }

    /// Waits for the table to be left, and goes on from the hall it may lead to, to the main page.
    void backFromTheTable(const char* way) {
        waitUntil([this] { return activeScreen() != ScreenNames::GAME_ROOM; }, way, 30s);
        advance(1s);
        if (activeScreen() != ScreenNames::MAIN_PAGE) {
            pressBack();
            waitForScreen(ScreenNames::MAIN_PAGE);
        }
        advance(1s);
    }

    /// Every chip lost at a table, all in with the whole balance against a bot that holds the better hand,
    /// and the relief that the broke player is owed as he stands, in turn granted, lost as the table's link
    /// breaks, and refused, the day's last being spent. A granted relief's report, refused, is posted again;
    /// lost, it is not. A lost relief is found once the player has answered the lost link's notice and gone
    /// back. The player then buys chips, on the relief's way to the store or, with no relief shown, in the
    /// main page's.
    void goBankrupt() {
        expectUndeliveredPurchases();
        devserver::Account& player = server.player();
        const qint64 money = server.world().balance(player);
        ASSERT_LT(player.bank(), devserver::LOWEST_BUY_IN) << "no relief for a player with chips in the bank";
        // The lowest stakes whose buy-in offered is the whole balance: half the largest.
        const auto stake = std::ranges::find_if(devserver::STAKES, [&](const devserver::Stake& each) {
            return devserver::TableRules{.smallBlind = each.smallBlind}.maxBuyIn() / 2 >= money;
        });
        ASSERT_NE(stake, devserver::STAKES.end());
        const auto relief = Relief(bankruptcies++ % RELIEF_OUTCOMES);
        const int reports = server.journal().count("break/report");
        const int reportAnswer = relief == Relief::GRANTED ? chance.below(3) : 0;
        if (reportAnswer == REPORT_REFUSED)
            server.on("break/report").reply(Value::parse(R"({"ret":-1})")).once();
        else if (reportAnswer == REPORT_LOST)
            server.on("break/report").silence().once();
        if (relief == Relief::REFUSED) {
            player.reliefs = devserver::MOST_RELIEFS;
            player.reliefDay = server.world().calendar.today();
        } else if (relief == Relief::LOST) {
            server.breakOnSending(devserver::Link::Room, devserver::RoomMessage::RELIEF);
        }
        sitAt({.rules = {.smallBlind = stake->smallBlind},
               .opponents = {{.seat = 2}},
               .deals = {{.player = "7h 2d", .seats = {{2, "As Ac"}}, .board = "Kd 9c 4s 3h Jc"}}});
        ASSERT_EQ(SeatManager::selfSeatChips(), money) << "all in with the whole balance";
        act(Move::allIn());

        if (relief == Relief::LOST) {
            waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), 60s);
            advance(500ms);
            tap(textOf("ROOM.ROOM_LOSE_NETWORK_GOBACK_ROOM"));
            backFromTheTable("the way back");
            EXPECT_FALSE(sees(ofType<UserCrash>()));
            EXPECT_EQ(server.journal().count("break/report"), reports);
            EXPECT_EQ(server.world().balance(player), devserver::RELIEF_CHIPS);
            expectOneBalance("the relief lost with the table's link");
            openFromTheMainPage();
        } else {
            waitFor(ofType<UserCrash>(), 30s);
            advance(1s);
            const auto crash = model().getData(ModelKeys::ROOM_USER_CRASH_DATA);
            const qint64 granted = relief == Relief::GRANTED ? devserver::RELIEF_CHIPS : 0;
            EXPECT_EQ(crash->subsidizeChips.value(), granted);
            EXPECT_EQ(server.world().balance(player), granted);
            EXPECT_EQ(userData()->money(), granted);
            EXPECT_EQ(server.journal().count("break/report") - reports,
                      reportAnswer == REPORT_REFUSED ? 2 : 1);
            if (relief == Relief::REFUSED) {
                EXPECT_EQ(crash->times, devserver::MOST_RELIEFS + 1);
                EXPECT_TRUE(sees(textOf("ROOM.CRASH_DESC_TEXT3").within(ofType<UserCrash>())));
            }
            tap(textOf("ROOM.BUY_CHIPS_TEXT").within(ofType<UserCrash>()));
            waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
            advance(0.5s);
        }
        const auto chips =
            std::get<RecordList<ProductVO>>(model().getData(ModelKeys::STORE_PRODUCT_LIST_CHIPS));
        const auto most =
            std::ranges::max_element(chips, {}, [](const auto& product) { return product->num; });
        ASSERT_NE(most, chips.end());
        context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, *most);
        awaitTheOutcome();
        closeStore();
        closeDialogs();
        if (activeScreen() == ScreenNames::GAME_ROOM) {
            askToLeave();
            waitForScreen(ScreenNames::MAIN_PAGE);
        }
        advance(1s);
    }

    /// The own seat's chips, in the seat's record and on its caption, as the stand-in holds them.
    void expectTheSeatFollows(const char* when) {
        SCOPED_TRACE(when);
        devserver::Account& player = server.player();
        const devserver::Seat* served = server.world().table(player.tableId)->seatOf(player.uid);
        ASSERT_NE(served, nullptr);
        ASSERT_TRUE(SeatManager::selfInSeat());
        EXPECT_EQ(SeatManager::selfSeatChips(), served->chips);
        EXPECT_TRUE(sees(text(Formatter::formatChipsForNumberFont(served->chips))
                             .within(exactly(Ref<DisplayObject>(SeatManager::getSelfSeat())))));
    }

    /// Right after sitting down, before a hand has moved the seat's chips, the model holds the chips in hand
    /// and seated together, which the table reports when it is left.
    void expectTheTableFollows(const char* when) {
        expectTheSeatFollows(when);
        EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << when;
    }

    /// A winning ticket now and then, else a losing one, scratched to its end; until one has won, a winner.
    void scratchATicket() {
        auto& served = server.player().state.get<devserver::TicketState>();
        if (server.player().scratchTickets() == 0)
            devserver::grant(server.world(), server.player(), {.scratchTickets = 1});
        if (!served.held)
            served.nextTicket = ticketOf(winnersScratched == 0 || chance.chance(0.7));
        context().dispatchEventWith(UIEventNames::SHOW_ACT_LOTTERY);
        advance(1s);
        const auto ticket = find<LotteryTicketPopupPage>();
        if (ticket->hasUnsettledTicket() && served.held) {
            if (served.held->wins) {
                ++winnersScratched;
                rubCell(*this, *ticket, true, ticket->scratchRewardIndex());
                rubCell(*this, *ticket, false, ticket->winningRewardIndex());
            } else {
                for (int cell = 0; cell < LotteryTicketPopupPage::SCRATCH_CELLS; ++cell)
                    rubCell(*this, *ticket, true, cell);
                for (int cell = 0; cell < LotteryTicketPopupPage::WINNING_CELLS; ++cell)
                    rubCell(*this, *ticket, false, cell);
            }
            // A claim that fails is sent again, after a silent one's time-out.
            waitUntil([&] { return !ticket->hasUnsettledTicket(); }, "the ticket settled", 60s);
        }
        expectTheTicketsShown();
        tap(named("close").within(ofType<LotteryTicketPopupPage>()));
    }

    /// A full first row of dolls, traded for its chips.
    void tradeDolls() {
        auto& book = server.player().state.get<devserver::DollBook>();
        book.isCollecting = true;
        for (int position = 0; position < devserver::DollBook::PER_GROUP; ++position)
            book.counts[position] = std::max(book.counts[position], 1);
        const Query page = ofType<DollCollectPopupPage>();
        context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP);
        waitFor(page);
        advance(1s);
        tapOnceOrTwice(named("reward-1").within(page));
        advance(1s);
        tap(named("close").within(page));
    }

    /// Enough diamonds for one exchange of the first tier, and a place on yesterday's podium, both claimed.
    void claimDiamonds() {
        devserver::Account& player = server.player();
        rankYesterday(server.world(), player, chance.between(1, 3));
        auto& book = player.state.get<devserver::DiamondBook>();
        const int earned = devserver::diamondsOf(server.world(), player) + book.spent;
        book.spent = earned - chance.between(20, 39);
        book.claimedOn = -1;

        const Query activity = ofType<ActDiamondWinner>();
        context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_POPUP);
        waitFor(activity);
        advance(1s);
        tapOnceOrTwice(named("exchange-1").within(activity));
        advance(2s);
        tap(named("band-button").within(activity));
        const Query ranking = ofType<ActDiamondWinnerRankPopup>();
        waitFor(ranking);
        advance(1s);
        tap(textOf("ACTIVITY.ACT_DIAMOND_WINNER_YESTERDAY_RANK"));
        advance(1s);
        for (const Ref<DisplayObject>& row : findAll(ofType<DiamondRankRow>().within(ranking))) {
            if (row->isVisible() && refCast<DiamondRankRow>(row)->isClaimable()) {
                tapOnceOrTwice(named("claim").within(exactly(row)));
                break;
            }
        }
        advance(2s);
        tap(named("close").within(ranking));
    }

    void claimTheQuizReward() {
        const Query popUp = ofType<PreventCheatRewardPopup>();
        make<PreventCheatRewardPopup>()->show();
        waitFor(popUp);
        advance(0.5s);
        // Only a claim answered closes it, so a player whose claim failed tries again.
        for (int tries = 0; tries < 3 && sees(popUp); ++tries) {
            tapOnceOrTwice(textOf("COMMON.CONFIRM").within(popUp));
            advance(4s);
        }
        EXPECT_FALSE(sees(popUp));
    }

    /// The code of an inviter, which each account may enter once.
    void enterAnInviterCode(const devserver::Account& inviter) {
        const Query popUp = ofType<NewInviteCodePopup>();
        make<NewInviteCodePopup>()->show();
        waitFor(popUp);
        advance(0.5s);
        tap(ofType<AccountTextInput>().within(popUp));
        type(QString::number(inviter.uid));
        // Only an accepted code closes the pop-up, so a player whose code got no answer sends it again.
        for (int tries = 0; tries < 3 && sees(popUp); ++tries) {
            tapOnceOrTwice(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN").within(popUp));
            advance(3s);
        }
        if (sees(popUp))
            tap(named("close").within(popUp));
    }

    /// A player on another phone enters the player's inviter code and reaches, after the hands that bring him
    /// there, the level that pays the inviter, who collects the reward at his next login: both are paid, and
    /// each sees the balance that the stand-in holds. The invited player's balances are checked here, the
    /// inviter's by the step's checks.
    void earnAnInvitationReward() {
        const devserver::Account& inviter = server.player();
        const QString inviterPhone = cookieService().readString(CookieKeys::ANDROID_MAC);
        logInAsAnotherPlayer();
        collectTheDay();
        devserver::Account& invited = server.player();
        advance(SETTLING);
        expectOneBalance("the invited player's first login");
        const qint64 beforeTheCode = server.world().balance(invited);
        enterAnInviterCode(inviter);
        advance(SETTLING);
        EXPECT_EQ(server.world().balance(invited),
                  beforeTheCode + userField("inviteCodeReward")["invitedReward"].toLong());
        expectOneBalance("the inviter's code entered");
        const int level = userField("inviteCodeReward")["inviteLevel"].toInt();
        server.world().addExperience(invited, devserver::experienceFor(level) - invited.experience);
        advance(SETTLING);
        closeDialogs();
        expectOneBalance("the level that pays the inviter reached");

        logOut();
        cookieService().writeString(CookieKeys::ANDROID_MAC, inviterPhone);
        logIn();
        // A newcomer's day whose step an earlier claim left unpaid greets with the step, which shows no daily
        // page: the invitation waits for the next login.
        const Query page = ofType<NewLoginRewardPopup>();
        const Query newcomer = ofType<NewRegisterRewardPopUp>();
        waitUntil([&] { return sees(page) || sees(newcomer); }, "the day's greeting");
        if (sees(newcomer)) {
            ++waiting;
            claimTheNewcomerStep();
            putOffTheAccountTip();
            logOut();
            logIn();
        }
        // The day's reward came with the inviter's earlier login today: the page holds the invitation alone.
        waitFor(page);
        const auto& bubbles = find<NewLoginRewardPopup>()->bubbles();
        ASSERT_EQ(bubbles.size(), 1U);
        EXPECT_EQ(bubbles.front()->data()->id, INVITATIONS);
        EXPECT_EQ(bubbles.front()->data()->chips, userField("inviteCodeReward")["inviteReward"].toLong());
        collectTheDailyBubbles(*this, [this](const Query& bubble) { tapOnceOrTwice(bubble); });
        ++invitationsCollected;
        putOffTheAccountTip();
    }

    /// The balance shown and the model's are the stand-in's, and so are the gold and the points that the
    /// game holds, and the props, tournament tickets and gifts that it shows.
    void expectOneBalance(const char* when) {
        SCOPED_TRACE(when);
        const qint64 now = server.world().balance(server.player());
        EXPECT_EQ(userData()->money(), now);
        EXPECT_EQ(userData()->get("mirrun").toLong(), server.player().gold()) << "gold";
        EXPECT_EQ(userData()->get("score").toLong(), server.player().points()) << "points";
        EXPECT_EQ(userField("bank_money").toLong(), server.player().bank()) << "the bank";
        EXPECT_TRUE(sees(text(Formatter::formatBigNumber(now)).within(ofType<UserInfoGroup>())))
            << "the user bar shows " << Formatter::formatBigNumber(now).toStdString();
        expectThePropsShown();
        expectTheGiftsShown();
    }

    /// The props of the store's list of the player's own, asked for as that list asks, and the tournament
    /// tickets of the halls, which follow the list.
    void expectThePropsShown() {
        model().clearData(ModelKeys::ROOM_USER_PROP_DATA);
        context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
        waitUntil([] { return model().hasData(ModelKeys::ROOM_USER_PROP_DATA); }, "the own props",
                  REQUEST_TIME_OUT);
        std::map<int, int> shown;
        for (const auto& prop : model().getData(ModelKeys::ROOM_USER_PROP_DATA))
            shown[prop->kind] += prop->count;
        std::erase_if(shown, [](const auto& entry) { return entry.second == 0; });
        std::map<int, int> held = server.player().props();
        std::erase_if(held, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(shown, held) << "the props";
        EXPECT_EQ(userData()->get("ticket").toInt(), held[devserver::Prop::INVITATION_CARD])
            << "the tournament tickets";
    }

    /// The gifts of the gift shop's tab of the player's own, by id.
    void expectTheGiftsShown() {
        const Query shop = ofType<GiftPopupPage>();
        context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 2});
        waitFor(shop);
        advance(1s);
        // The tab shows the overdue gifts, as a sale there left it, or all. It asks for its list a moment
        // after it has changed, so the list of the tab that it leaves is not read for it.
        if (find<GiftPopupPage>()->myGiftSelectedTag() != ALL_OWN_GIFTS) {
            tap(textOf("GIFT.ALL").within(shop));
            advance(0.5s);
        }
        ASSERT_EQ(find<GiftPopupPage>()->myGiftSelectedTag(), ALL_OWN_GIFTS);
        waitUntil([] { return model().hasData(ModelKeys::GIFT_LIST_OWNED); }, "the own gifts",
                  REQUEST_TIME_OUT);
        std::multiset<int> shown;
        const auto owned = model().getData(ModelKeys::GIFT_LIST_OWNED);
        if (const auto* gifts = std::get_if<RecordList<GiftVO>>(&owned)) {
            for (const auto& gift : *gifts)
                shown.insert(gift->numericId());
        }
        std::multiset<int> held;
        for (const devserver::OwnedGift& gift : server.player().gifts())
            held.insert(gift.id);
        EXPECT_EQ(shown, held) << "the gifts";
        pressBack();
        waitForNo(shop);
        advance(0.5s);
    }

    /// A gift that ran out an hour ago, sold alone or with every other overdue gift of the account.
    void sellAGift() {
        constexpr qint64 HOUR = 3'600;
        const int id = chance.between(1, 7);
        devserver::grant(server.world(), server.player(), {.gifts = {{.id = id, .expiresIn = -HOUR}}});
        const Query shop = ofType<GiftPopupPage>();
        context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 2});
        waitFor(shop);
        advance(1s);
        tap(textOf("GIFT.GIFT_PAST_DUE").within(shop));
        advance(1s);
        if (chance.chance(0.5)) {
            tap(textOf("GIFT.SALE_ALL_DUE_GIFT_HINT").within(shop));
            advance(1s);
            tapOnceOrTwice(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        } else {
            const auto grid = find<List<Ref<GiftVO>>>();
            const auto& gifts = grid->items();
            const auto found =
                std::ranges::find_if(gifts, [&](const auto& gift) { return gift->numericId() == id; });
            ASSERT_NE(found, gifts.end());
            grid->scrollToIndex(int(found - gifts.begin()));
            advance(0.3s);
            tap(exactly(grid->rendererAt(int(found - gifts.begin()))));
            advance(0.6s);
            tapOnceOrTwice(textOf("GIFT.SALE_OVERDUE_GIFT").within(ofType<DueGiftPopupPage>()));
        }
        advance(2s);
        for (int layer = 0; layer < 3 && (sees(shop) || sees(ofType<Dialog>())); ++layer) {
            pressBack();
            advance(0.6s);
        }
    }

    /// A round of kicks at the open corner, and the gift of a milestone that the goals reached.
    void kickPenalties() {
        auto& penalty = server.player().state.get<devserver::PenaltyState>();
        penalty.chances = std::max(penalty.chances, 1);
        // A few goals short of the first milestone, as after earlier days' rounds.
        penalty.total = std::max(penalty.total, 8);
        const Query game = ofType<PenaltyKickGame>();
        context().dispatchEventWith(UIEventNames::SHOW_PENALTY_KICK_POPUP);
        waitFor(game);
        advance(1s);
        tap(named("play").within(game));
        advance(3.1s);
        const PenaltyKicks kicks{*this};
        for (int kick = chance.between(1, 5); kick > 0; --kick)
            kicks.kickToward(kicks.openSpot());
        waitUntil([this] { return find<PenaltyKickGame>()->countDownTime() < 0; }, "the round's end");
        advance(2s);
        closeDialogs();
        if (const Query gift = picture("newer_reward_page_secondDay_Light").within(game); sees(gift)) {
            tapOnceOrTwice(gift);
            advance(2s);
            closeDialogs();
        }
        pressBack();
        advance(0.5s);
    }

    /// The next day's first login, and the day's reward collected.
    void collectTheDailyReward() {
        --server.player().state.get<devserver::DailyLogins>().lastDay;
        --server.player().state.get<devserver::NewcomerBook>().lastDay;
        expectUndeliveredPurchases();
        logOut();
        logIn();
        collectTheDay();
    }

    /// The reward that greets the day's first login: the step of the newcomer reward due on a new account's
    /// first days, else the daily reward.
    void collectTheDay() {
        const Query newcomer = ofType<NewRegisterRewardPopUp>();
        const Query daily = ofType<NewLoginRewardPopup>();
        waitUntil([&] { return sees(newcomer) || sees(daily); }, "the day's reward");
        if (sees(newcomer))
            claimTheNewcomerStep();
        else
            collectTheDailyBubbles(*this, [this](const Query& bubble) { tapOnceOrTwice(bubble); });
        putOffTheAccountTip();
    }

    /// A guest is reminded after the day's reward, now and then, that an account of his own brings chips.
    void putOffTheAccountTip() {
        advance(1s);
        if (sees(ofType<CreateAccountTipPopUp>())) {
            pressBack();
            advance(0.5s);
        }
    }

    /// Only a granted claim closes the pop-up, so a player whose claim failed taps again.
    void claimTheNewcomerStep() {
        const Query popUp = ofType<NewRegisterRewardPopUp>();
        advance(1s);
        int tries = 0;
        for (; tries < 3 && sees(popUp); ++tries) {
            tapOnceOrTwice(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(popUp));
            advance(4s);
        }
        EXPECT_FALSE(sees(popUp));
        ++newcomerSteps;
        // A claim that failed handed on to the daily step, which asks a moment later for yesterday's diamond
        // place.
        if (tries > 1) {
            advance(RANK_CHECK);
            putAwayTheRankNotice();
        }
        const int granted = server.player().state.get<devserver::NewcomerBook>().granted;
        if (const auto gift = NEWCOMER_GIFTS.find(granted); gift != NEWCOMER_GIFTS.end()) {
            SCOPED_TRACE(granted);
            expectTheNewcomerGift(gift->second);
        }
    }

    /// The gift that a step of the newcomer reward brings, among the player's own in the gift shop.
    void expectTheNewcomerGift(int id) {
        const Query shop = ofType<GiftPopupPage>();
        context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 2});
        waitFor(shop);
        advance(1s);
        // The tab shows the overdue gifts, as a sale there left it, or all.
        tap(textOf("GIFT.ALL").within(shop));
        advance(1s);
        const auto grid = find<List<Ref<GiftVO>>>();
        const auto& gifts = grid->items();
        const auto found = std::ranges::find_if(gifts, [&](const auto& gift) {
            return gift->numericId() == id && gift->name == QString(NEWCOMER_GIFT_FROM);
        });
        if (found == gifts.end()) {
            ADD_FAILURE() << "the newcomer's gift " << id << " is not among the player's own";
        } else {
            grid->scrollToIndex(int(found - gifts.begin()));
            advance(0.3s);
            EXPECT_TRUE(sees(exactly(grid->rendererAt(int(found - gifts.begin())))));
            ++newcomerGifts;
        }
        pressBack();
        advance(0.6s);
    }

    /// A few pulls of the slot machine beside a table that the player watches, each dealing a seeded line,
    /// and now and then one that the slot server leaves unanswered or answers late.
    void pullTheSlot() {
        watch(POT_TABLE);
        const SlotMachine& slot = drawer.waitUntilIn();
        drawer.open();
        auto& machine = server.world().state.get<devserver::SlotMachine>();
        for (int pull = chance.between(1, MOST_PULLS); pull > 0; --pull) {
            machine.forcedLines = {devserver::parseCards(chance.pick(SLOT_LINES))};
            if (chance.chance(0.2))
                server.on(devserver::Link::Slot, devserver::SlotCommand::SPIN).silence().once();
            else if (chance.chance(0.2))
                server.on(devserver::Link::Slot, devserver::SlotCommand::SPIN).delay(1s).once();
            const int spins = server.journal().count(devserver::Link::Slot, devserver::SlotCommand::SPIN);
            drawer.tapTheLever();
            waitUntil(
                [&] {
                    return server.journal().count(devserver::Link::Slot, devserver::SlotCommand::SPIN) >
                           spins;
                },
                "the pull");
            waitUntil([&] { return !slot.isSpinning(); }, "the reel's stop");
            advance(0.5s);
        }
        askToLeave();
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
    }

    /// A tournament that takes chips, signed up for on the main page and played to the next place: the bots
    /// behind the player lose their chips between two hands, then the player his, unless he is the last.
    void playATournament() {
        const int mid = FIRST_PLAYED_RUN + tournamentsPlayed++;
        server.world().state.get<devserver::TournamentBook>().runs.push_back(
            {.mid = mid,
             .name = "Giải Chip Đêm",
             .kind = devserver::ScheduledRun::CHIP,
             .chips = TOURNAMENT_FEE});
        runs.enter(mid, RUN_STARTS_IN);
        runs.playUntilStarted();
        const int place = TOURNAMENT_PLACES[size_t(mid - FIRST_PLAYED_RUN) % TOURNAMENT_PLACES.size()];
        const auto isPlayer = [this](const devserver::Seat& seat) {
            return seat.account == &server.player();
        };
        if (place == 0) {
            foldUntilBetweenHands();
            loseAllChips(isPlayer);
        } else {
            runs.moveToTheOtherTable();
            foldUntilBetweenHands();
            bustBots(place - 1);
            if (place > 1) {
                waitUntil([&] { return ownTable().playerCount() == place; }, "the players behind out", 120s);
                foldUntilBetweenHands();
                loseAllChips(isPlayer);
            }
        }
        leaveTheResult();
    }

    /// The result of a tournament, whichever it shows, left for the hall and the hall for the main page.
    void leaveTheResult() {
        const Query podium = ofType<NewKnockoutResult>();
        const Query sorry = ofType<TournamentResult>();
        waitUntil([&] { return sees(podium) || sees(sorry); }, "the result", 60s);
        advance(3s);
        // A player who sat out his turns is first brought back by the touch.
        for (int taps = 0; taps < 2 && (sees(podium) || sees(sorry)); ++taps) {
            tap(sees(podium) ? textOf("ROOM.KNOCKOUT_RESULT_RETURN").within(podium)
                             : textOf("ROOM.RETURN_HALL").within(sorry));
            advance(0.5s);
        }
        backFromTheTable("the hall");
    }

    /// A sit-and-go of the intermediate tier, entered from the main page and played to a seeded place, and
    /// now and then once more from its result, which takes the fee again and may pay a second prize. The
    /// journey's first is lost in the last place, whose result offers to play again, and played again.
    void playASitAndGo() {
        constexpr int SEATS = 5;
        enterSitAndGo();
        const bool isFirst = std::exchange(isFirstSitAndGo, false);
        playTheSitAndGoTo(isFirst ? SEATS : chance.pick(std::vector{1, 2, 3, SEATS}));
        if (sees(textOf("ROOM.KNOCKOUT_RESULT_PALY_AGAIN")) && (isFirst || chance.chance(0.3))) {
            ++sitAndGosPlayedAgain;
            ++waiting;
            playTheSitAndGoAgain();
            playTheSitAndGoTo(chance.pick(std::vector{1, 2, 3, SEATS}));
        }
        // A player who sat out his turns is first brought back by the touch.
        const Query back = textOf("ROOM.KNOCKOUT_RESULT_RETURN");
        for (int taps = 0; taps < 2 && sees(back); ++taps) {
            tap(back);
            advance(0.5s);
        }
        waitForScreen(ScreenNames::KNOCKOUT_HALL);
        advance(1s);
        pressBack();
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
    }

    /// The bots behind the player lose their chips between two hands, then the player his, unless he is the
    /// last; returns once the result, the podium's or below it a dialog, is shown.
    void playTheSitAndGoTo(int place) {
        waitFor(textOf("ROOM.MATCH_START"), 60s);
        foldUntilBetweenHands();
        bustBots(place - 1);
        if (place > 1) {
            waitUntil([&] { return ownTable().playerCount() == place; }, "the bots behind out", 120s);
            foldUntilBetweenHands();
            loseAllChips([this](const devserver::Seat& seat) { return seat.account == &server.player(); });
        }
        // Each result has a way back to the hall.
        waitFor(textOf("ROOM.KNOCKOUT_RESULT_RETURN"), 60s);
        advance(3s);
    }

    /// A tap, and now and then a second one on the same spot, as an impatient player taps.
    void tapOnceOrTwice(const Query& query) {
        const QPointF spot = centerOf(query);
        tapAt(spot);
        if (chance.chance(0.5))
            tapAt(spot);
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
        advance(0.5s);
        if (sees(ofType<Dialog>()))
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        advance(2s);
        pressBack();
    }

    /// A move that gives up names its feature and its place in the tour, which the seed alone does not tell.
    void makeTheMove(const Feature& feature, size_t step) {
        try {
            feature.make(*this);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(std::string(feature.name) + " at step " + std::to_string(step) + ": " +
                                     error.what());
        }
    }

    /// Rounds of the features in a seeded order, the second half played by another account: once each move
    /// has settled, the stand-in, the model and the user bar hold one balance, and the stand-in's grants are
    /// what changed it, each paid once.
    void tour(std::span<const Feature> features) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()));
        server.hold({.chips = RICH});
        server.world().state.get<devserver::DiamondRules>().skin = devserver::DiamondRules::DIAMONDS;
        server.world().settings.grantsDailyReward = true;
        server.world().settings.offersNewcomerReward = true;
        logIn();
        collectTheDay();
        advance(SETTLING);
        std::vector<const Feature*> order;
        for (int round = 0; round < ROUNDS; ++round) {
            for (const Feature& feature : features) {
                if (round < feature.rounds)
                    order.push_back(&feature);
            }
        }
        chance.shuffle(order);
        std::map<const Feature*, size_t> lastUse;
        for (size_t step = 0; step < order.size(); ++step)
            lastUse[order[step]] = step;

        std::map<QString, int> moved;
        std::map<std::pair<devserver::Uid, QString>, int> grantedOnceForAll;
        for (size_t step = 0; step < order.size(); ++step) {
            const Feature* feature = order[step];
            SCOPED_TRACE(feature->name);
            // Half way, the rest is played by another account, whose balances the three sides follow instead.
            if (step == order.size() / 2) {
                logInAsAnotherPlayer();
                collectTheDay();
                ASSERT_TRUE(server.world().settleMoney(server.player(), RICH - server.player().money(),
                                                       devserver::World::Party::House));
                server.world().pushBalance(server.player());
                advance(SETTLING);
            }
            const devserver::Uid player = server.player().uid;
            const QStringList operations = QString(feature->operations).split(' ', Qt::SkipEmptyParts);
            // Whatever the draw, each feature is once used as it should move chips, which the end checks.
            isLastChance = step == lastUse[feature] && moved[feature->name] == 0;
            isSpoiled = false;
            if (!isLastChance)
                spoil(operations);
            const qint64 before = server.world().balance(server.player());
            const int levelBefore = devserver::levelOf(server.player().experience);
            const size_t movesBefore = server.world().ledger().size();
            const Goods goodsBefore = goodsOf(server.player());
            makeTheMove(*feature, step);
            advance(std::exchange(silenced, false) ? REQUEST_TIME_OUT + SETTLING : SETTLING);
            // A notice that an answer sent again brings late is read on the main page.
            closeDialogs();
            putAwayTheRankNotice();
            for (const QString& operation : operations)
                server.restore(operation);
            ASSERT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);

            const qint64 now = server.world().balance(server.player());
            expectOneBalance("settled");
            qint64 changed = 0;
            int grants = 0;
            // The moves of the feature since, of the player's chips in hand and at a seat, and of its goods.
            using devserver::Good;
            using devserver::Party;
            Goods ledger;
            for (const devserver::LedgerMove& move :
                 server.world().ledger() | std::views::drop(movesBefore)) {
                if (move.uid != player || move.good == Good::Stack || move.good == Good::Bank)
                    continue;
                if (move.good != Good::Chips && move.good != Good::Seat) {
                    ledger[{move.good, move.kind}] += move.change;
                    continue;
                }
                changed += move.change;
                const bool isPaid = move.party == Party::House || move.party == Party::Purchase;
                grants += move.good == Good::Chips && isPaid && move.change > 0 ? 1 : 0;
            }
            if (!feature->playsHands) {
                EXPECT_EQ(now - before, changed) << "the stand-in's balance moved only by what it granted";
            }
            // Each level that the experience of a hand or a place reached pays its own chips, once.
            const int levelsReached = devserver::levelOf(server.player().experience) - levelBefore;
            const int forEarlierMoves = std::exchange(waiting, 0);
            EXPECT_LE(grants, feature->claims + forEarlierMoves + levelsReached) << "a grant paid twice";
            if (ONCE_FOR_ALL.contains(feature->name) && grants > forEarlierMoves + levelsReached)
                ++grantedOnceForAll[{player, feature->name}];
            // Gold, points and props too move only through the stand-in's ledger.
            EXPECT_EQ(movedBetween(goodsBefore, goodsOf(server.player())), movedBetween({}, ledger))
                << "the player's goods moved only by what the ledger holds";
            moved[feature->name] += now != before ? 1 : 0;
            EXPECT_EQ(server.world().unreplayed().join("\n"), "") << "the ledger replays after the move";
        }
        for (const Feature& feature : features)
            EXPECT_GT(moved[feature.name], 0) << feature.name << " never moved a chip";
        for (const auto& [grant, count] : grantedOnceForAll)
            EXPECT_EQ(count, 1) << grant.second.toStdString() << " paid " << count << " times to "
                                << grant.first;
        EXPECT_EQ(server.world().unreplayed().join("\n"), "")
            << "every account's goods are what its opening and its moves add up to";
    }
};

constexpr std::array AWAY_FROM_THE_TABLES{
    Feature{"purchase", 1, "pay/delivery", [](MoneyJourney& journey) { journey.buyChips(); }},
    // A card's redemption or a page's payment, however often its button is tapped or its page posted.
    Feature{"local channel", 1, "morePay/card morePay/url",
            [](MoneyJourney& journey) { journey.payThroughALocalChannel(); }},
    Feature{"achievement", 1, "user/getUserAchiReward",
            [](MoneyJourney& journey) { journey.claimAnAchievement(); }},
    // The reward, a level's chips that its experience may bring, and the task of reaching that level, whose
    // tip shows where the player taps.
    Feature{"tutorial", 3, "user/reward", [](MoneyJourney& journey) { journey.playTheTutorial(); }, false, 2},
    Feature{"mail claim", 1, "msg/reward", [](MoneyJourney& journey) { journey.claimMail(); }},
    Feature{"wheel spin", 1, "dazhuanpan/Play dazhuanpan/moneyPlay",
            [](MoneyJourney& journey) { journey.spinWheel(); }},
    Feature{"red-pack spin", 1, "spring/play", [](MoneyJourney& journey) { journey.spinTheRedPackWheel(); }},
    Feature{"gift worn", 0, "shop/pay", [](MoneyJourney& journey) { journey.wearAGift(); }},
    Feature{"bank move", 1, "mobileBank/bankSaveMoney mobileBank/bankGetMoney",
            [](MoneyJourney& journey) { journey.moveToTheBank(); }},
    Feature{"chips to a friend", 0, "friend/giveChipsNew",
            [](MoneyJourney& journey) { journey.giveAFriendChips(); }},
    Feature{"tournament fee", 0, "match/applyNew match/applyNewW",
            [](MoneyJourney& journey) { journey.signUp(); }},
    Feature{"ticket bought", 0, "ticket/add", [](MoneyJourney& journey) { journey.buyATicket(); }},
    Feature{"serial code", 1, "act/claim", [](MoneyJourney& journey) { journey.exchangeTheSerialCode(); }},
    Feature{"reward code", 1, "code/reward", [](MoneyJourney& journey) { journey.redeemACode(); }},
    Feature{"golden week", 1, "act/claim", [](MoneyJourney& journey) { journey.claimTheGoldenWeek(); }},
    Feature{"ticket scratched", 1, "ticket/use ticket/sub ticket/reward",
            [](MoneyJourney& journey) { journey.scratchATicket(); }},
    Feature{"gift sold", 1, "shop/sell", [](MoneyJourney& journey) { journey.sellAGift(); }},
    // A round's report and a milestone's gift, and the report of an earlier round that failed, which goes
    // again when the next round begins.
    Feature{"penalty kicks", 3, "mobileCup/report mobileCup/stepReward",
            [](MoneyJourney& journey) { journey.kickPenalties(); }},
    // The newcomer reward's claim, refused, unreadable or lost, is made again.
    Feature{"daily reward", 1, "registerReward/reward",
            [](MoneyJourney& journey) { journey.collectTheDailyReward(); }},
    Feature{"dolls traded", 1, "doll/id doll/exchange", [](MoneyJourney& journey) { journey.tradeDolls(); }},
    Feature{"diamonds", 2, "diamond/show diamond/reward diamond/rank diamond/rankReward",
            [](MoneyJourney& journey) { journey.claimDiamonds(); }},
    Feature{"quiz reward", 1, "reward/cheat", [](MoneyJourney& journey) { journey.claimTheQuizReward(); }},
    Feature{"inviter code", 1, "invite/inviteCode",
            [](MoneyJourney& journey) {
                journey.enterAnInviterCode(*journey.server.world().findAccount(
                    [](const devserver::Account& account) { return account.isBot; }));
            }},
    // The inviter's login page, which follows the invited player's moves.
    Feature{"invitation reward", 1, "", [](MoneyJourney& journey) { journey.earnAnInvitationReward(); },
            false, ROUNDS / 3},
};

constexpr std::array AT_THE_TABLES{
    // A prize, and another for a sit-and-go played again.
    Feature{"sit-and-go", 1, "", [](MoneyJourney& journey) { journey.playASitAndGo(); }},
    Feature{"tournament played", 1, "", [](MoneyJourney& journey) { journey.playATournament(); }, false,
            ROUNDS / 2},
    // A win for each pull at most.
    Feature{"slot spins", MOST_PULLS, "", [](MoneyJourney& journey) { journey.pullTheSlot(); }},
    // The relief and the chips bought after it.
    Feature{"bankruptcy", 2, "break/getInfo", [](MoneyJourney& journey) { journey.goBankrupt(); }, true,
            ROUNDS / 2},
    Feature{"hand at a table", 5, "duojindao/reward", [](MoneyJourney& journey) { journey.playAHand(); },
            true},
};

} // namespace

class MoneyAwayFromTheTables : public MoneyJourney {};
class MoneyAtTheTables : public MoneyJourney {};

// The features that move chips away from the tables: the store, the pop-ups of the main page and the
// activity centre, and the invitations between two players.
TEST_P(MoneyAwayFromTheTables, EveryFeatureLeavesOneBalanceOnEverySide) {
    server.world().settings.offersTutorial = true;
    tour(AWAY_FROM_THE_TABLES);
    EXPECT_GT(newcomerSteps, 0) << "no newcomer reward was claimed";
    EXPECT_GT(newcomerGifts, 0) << "no newcomer step brought its gift";
    EXPECT_GT(invitationsCollected, 0) << "no inviter collected an invitation's reward";
}

// The features that move chips at the tables: hands, the slot machine and the lucky pot beside them, and
// matches.
TEST_P(MoneyAtTheTables, EveryFeatureLeavesOneBalanceOnEverySide) {
    tour(AT_THE_TABLES);
    EXPECT_GT(taskClaims, 0) << "no hand finished a task";
    EXPECT_GT(boxesOpened, 0) << "no treasure box was opened";
    EXPECT_GT(potsWon, 0) << "no lucky pot was won";
    EXPECT_GT(sitAndGosPlayedAgain, 0) << "no sit-and-go was played again";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MoneyAwayFromTheTables,
                         testing::ValuesIn(seedsOr(SEEDS_AWAY_FROM_THE_TABLES)),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Seeds, MoneyAtTheTables, testing::ValuesIn(seedsOr(SEEDS_AT_THE_TABLES)),
                         testing::PrintToStringParamName());

} // namespace cardora
