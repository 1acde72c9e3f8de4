#include "bench/OwnProcess.h"
#include "bench/PaintedGame.h"
#include "bench/Reference.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/FeedbackBox.h"
#include "devserver/features/Mailbox.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/room/Seat.h"
#include "devserver/world/Population.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/match/MatchUserOutData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/controls/OperationTimeoutTip.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/penalty/PenaltyKickGame.h"
#include "features/profile/accounts/CreateAccountTipPopUp.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/review/GameReviewPopUp.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/settings/help/ProblemListRender.h"
#include "features/store/popup/StorePopUp.h"
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "platform/device/ImagePicker.h"
#include "platform/device/vendor/VendorExtension.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ToggleButton.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TutorialSteps.h"
#include "ui/photos/HeadImageFrame.h"
#include "ui/popups/Dialog.h"
#include "util/Formatter.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace cardora {

namespace {

constexpr int SCROLL_ROUNDS = 20;
constexpr auto TUTORIAL_HINTS = 5s;
/// The tutorial's all-in step, and what its dealing takes before the player may raise there.
constexpr int RAISE_STEP = 12;
constexpr auto TUTORIAL_DEALING = 2100ms;
constexpr auto WHEEL_SPEED_UP = 2s;
constexpr auto WHEEL_AT_TOP_SPEED = 10s;
constexpr auto WHEEL_SETTLING = 30s;
/// The scratch finger's step per frame, in design pixels: some four stamps of the brush.
constexpr double SCRATCH_STEP = 56;
constexpr auto PENALTY_COUNT_IN = 3100ms;
constexpr int PENALTY_KICKS = 20;
constexpr auto PENALTY_KICK_GAP = 0.4s;
constexpr auto PENALTY_ROUND_END = 5s;
constexpr int DAILY_BUBBLES = 5;
constexpr qint64 DAILY_BUBBLE_CHIPS = 2'000;
constexpr auto DAILY_PAGE_ENTRANCE = 2s;
constexpr auto CHIP_RAIN_OPENING = 0.5s;
/// The bursts, the chips' flights and the page's fading and closing.
constexpr auto BUBBLES_BURSTING = 3s;
constexpr int FEEDBACK_ENTRIES = 200;
constexpr int FLINGS = 12;
constexpr int UNFOLDINGS = 12;
constexpr int COMMON_QUESTIONS_TAB = 0;
constexpr int FEEDBACK_TAB = 3;
constexpr int FRIENDS = 200;
constexpr std::size_t DOLL_FRIENDS = 300;
constexpr int TOURNAMENTS = 200;
constexpr int COUNTING_TOURNAMENTS = 30;
constexpr int FIRST_BENCH_RUN = 1000;
constexpr qint64 FRIENDS_MONEY = 30'000'000;
constexpr int MESSAGES = 100;
constexpr int OWNED_GIFTS = 60;
/// The catalogue's gifts that chips pay for.
constexpr int CHIP_GIFTS[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13};
constexpr QSize LARGE_PHOTO{4000, 3000};
constexpr int REVIEW_PAGES = 8;
constexpr int TIMED_HANDS = 10;
constexpr auto OFFER_TICKING = 20s;
constexpr int PROPS_UNFOLDINGS = 8;
constexpr double PROPS_TOGGLE = 40;
constexpr int STORE_OPENINGS = 10;
constexpr auto STORE_LOOK = 1s;
/// Five spins of the slot machine's auto play.
constexpr Duration SLOT_SPAN = 30s;
constexpr int WARM_HANDS = 100;
/// More pop-ups over one another than any scene leaves.
constexpr int MOST_POP_UPS = 8;
constexpr int ALL_HANDS = 1000;
constexpr qint64 DEEP_POCKETS = 1'000'000'000'000;
/// Over a thousand hands the game is painted at six or so frames a second: every moving thing is still
/// painted many times over, and the hands take minutes instead of an hour.
constexpr int PAINTS_EVERY = 8;
/// How long the player looks at each feature's page on the visit through all of them.
constexpr auto FEATURE_LOOK = 3s;

// Each scene runs in a process of its own, forked for it, with a game that begins at the login page: it
// brings the game to the screen it starts from and sets up all that it needs, so that it gives the same
// figures alone as among the others.
PaintedGame* game = nullptr;

/// The program's arguments, which each scene's application is made with.
int argumentCount = 0;
char** arguments = nullptr;

void report(Outcome& outcome, const FrameTimes& times) {
    outcome.time = times.percentile(50);
    outcome.counters["painted"] = times.count();
    outcome.counters["p99_ms"] = times.percentile(99).count();
    // A scene of many frames can hide one slow frame beneath its 99th percentile.
    outcome.counters["longest_ms"] = times.percentile(100).count();
}

/// Gives the time that `scene` takes as the outcome's, for a scene that is measured as a whole.
void timeWhole(Outcome& outcome, const std::function<void()>& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene();
    outcome.time = std::chrono::steady_clock::now() - start;
}

double residentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / 1e6;
}

/// The most that the process has held in memory so far.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find(':') + 1)) * 1024 / 1e6;
    }
    return 0;
}

/// What the heap hands out now. Unlike the resident size, it also shows growth that fits in pages the heap
/// already holds.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Plays on until the player has taken part in that many more hands, and gives the number played so far.
/// Fails at the first hand that goes on without the player.
int playHands(int count) {
    static int played = 0;
    for (int hand = 0; hand < count; ++hand) {
        game->callDown();
        const devserver::Seat* seat = game->table().seat(SeatManager::selfSeatId());
        if (!seat || seat->isAway)
            throw std::runtime_error("the player dropped out of the game after " + std::to_string(played) +
                                     " hands");
        ++played;
        // What the harness records is not the game's memory.
        sounds().clear();
    }
    return played;
}

void sitAtAFullTable() {
    game->enterLobby();
    // A senior table, so that the player's deep pockets bring no offer of higher stakes over the bar.
    PaintedGame::Staging staging{.rules = {.seats = 9, .field = devserver::Field::Senior, .turnTime = 20s},
                                 .opponents = {}};
    for (int seat = 1; seat < 9; ++seat)
        staging.opponents.push_back({.seat = seat, .chips = 5'000'000'000});
    game->server.hold({.chips = DEEP_POCKETS});
    // The game knows of the chips as a login would have told it, so that its buy-in desk lets the player sit.
    userData()->set("money", DEEP_POCKETS);
    game->sitAt(staging);
}

/// Whatever the way to a scene left open is put away, as the player would with the back key.
void putAwayPopUps() {
    for (int left = MOST_POP_UPS; popUpManager().topModal(); --left) {
        if (left == 0)
            throw std::runtime_error("the back key does not put " +
                                     std::string(typeid(*popUpManager().topModal()->popUp).name()) + " away");
        game->pressBack();
        game->advance(1s);
    }
}

/// A turn that ran out marks the player away, under a cover that the player touches to come back.
void comeBack() {
    if (game->sees(ofType<OperationTimeoutTip>())) {
        game->tap(ofType<OperationTimeoutTip>());
        game->advance(1s);
    }
}

/// The main page, logged in, with nothing over it.
void onTheMainPage() {
    game->enterLobby();
    putAwayPopUps();
}

/// Seated and playing at a full table with deep pockets, with nothing over it.
void atTheFullTable() {
    sitAtAFullTable();
    putAwayPopUps();
}

/// The login page, before anyone has logged in.
void onTheLoginPage() {
    game->launch();
    game->advance(5s);
}

void stillLoginPage(Outcome& outcome) {
    onTheLoginPage();
    report(outcome, game->measure([] { game->advance(10s); }));
}

void mainPage(Outcome& outcome) {
    onTheLoginPage();
    report(outcome, game->measure([] {
        game->enterLobby();
        game->advance(30s);
    }));
}

// The lucky wheel turning at top speed over the main page: its answer is held back, so it does not slow down.
void theLuckyWheelAtTopSpeed(Outcome& outcome) {
    onTheMainPage();
    game->server.on("dazhuanpan/Play").silence().once();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL);
    game->advance(2s);
    game->tap(named("turn"));
    game->advance(WHEEL_SPEED_UP);
    report(outcome, game->measure([] { game->advance(WHEEL_AT_TOP_SPEED); }));
    game->tap(named("close"));
    // The held-back answer times out, and its tip goes.
    game->advance(WHEEL_SETTLING);
}

// Five lit bubbles of the daily page burst at once, by its collect-all button, while a claimed reward's chips
// rain over them.
void fiveBubblesBurstingUnderAChipRain(Outcome& outcome) {
    onTheMainPage();
    Value bubbles = Value::array();
    for (int kind = 0; kind < DAILY_BUBBLES; ++kind)
        bubbles.append(
            Value::object({{"id", kind}, {"tag", 0}, {"chips", DAILY_BUBBLE_CHIPS}, {"days", "2"}}));
    userData()->set(
        "loginReward",
        Value::object({{"ret", 1}, {"chips", DAILY_BUBBLES * DAILY_BUBBLE_CHIPS}, {"data", bubbles}})
            .toJson());
    const auto page = make<NewLoginRewardPopup>();
    page->show();
    game->advance(DAILY_PAGE_ENTRANCE);
    const auto rain = make<TaskRewardAnimation>();
    rain->setMessage(Localization::getText("ACTIVITY.ACT_TASK_CHIP_REWARD", "5,000"));
    rain->show();
    game->advance(CHIP_RAIN_OPENING);
    report(outcome, game->measure([] {
        game->tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL",
                         Amount(DAILY_BUBBLES * DAILY_BUBBLE_CHIPS).text()));
        game->advance(BUBBLES_BURSTING);
    }));
    if (game->sees(exactly(page)))
        outcome.fail("the daily page did not close");
    game->advance(2s);
    // A guest who has collected the day's reward is reminded to make an account; the reminder is put away.
    if (game->sees(ofType<CreateAccountTipPopUp>())) {
        game->pressBack();
        game->advance(1s);
    }
}

// A fast wipe of the scratch ticket over the main page: the finger sweeps both areas row by row, far enough
// in each frame for several stamps.
void aFastScratchWipe(Outcome& outcome) {
    onTheMainPage();
    context().dispatchEventWith(UIEventNames::SHOW_ACT_LOTTERY);
    game->advance(2s);
    const auto page = game->find<LotteryTicketPopupPage>();
    const auto sweep = [&page](const QRectF& area) {
        const QRectF inStage(page->localToGlobal(area.topLeft()), page->localToGlobal(area.bottomRight()));
        const double step = game->at(SCRATCH_STEP, 0).x();
        game->press(inStage.topLeft());
        bool rightward = true;
        for (double y = inStage.top(); y < inStage.bottom(); y += step) {
            for (double x = 0; x < inStage.width(); x += step)
                game->moveTo({rightward ? inStage.left() + x : inStage.right() - x, y});
            rightward = !rightward;
        }
        game->release();
    };
    report(outcome, game->measure([&] {
        sweep(page->scratchArea());
        sweep(page->winningArea());
        game->advance(1s);
    }));
    game->tap(named("close").within(ofType<LotteryTicketPopupPage>()));
    game->advance(1s);
}

// A round of the penalty kick: the count-in, then a kick every few tenths of a second past the walking
// keeper, with balls in flight, landing and fading.
void aRoundOfPenaltyKicks(Outcome& outcome) {
    onTheMainPage();
    context().dispatchEventWith(UIEventNames::SHOW_PENALTY_KICK_POPUP);
    game->waitFor(ofType<PenaltyKickGame>());
    game->advance(1s);
    const QPointF from = game->at(640, 660);
    report(outcome, game->measure([&] {
        game->tap(named("play"));
        game->advance(PENALTY_COUNT_IN);
        for (int kick = 0; kick < PENALTY_KICKS; ++kick) {
            game->flick(from, from + game->at(kick % 3 * 60 - 60, -180));
            game->advance(PENALTY_KICK_GAP);
        }
        game->advance(PENALTY_ROUND_END);
    }));
    // The round's outcome stands over the game until it is put away.
    if (game->sees(ofType<Dialog>())) {
        game->pressBack();
        game->advance(500ms);
    }
    game->tap(named("return"));
    game->advance(1s);
}

// The tutorial's all-in step: the bobbing arrow and the climbing raise arrow over the hostess and the table.
void theTutorialsRaiseHints(Outcome& outcome) {
    onTheMainPage();
    const BarControls& bar = OperationManager::controls();
    context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
    // As a player does: each step's button once it lights, each move once the tutorial's dealing has ended.
    TutorialSteps(*game).forwardTo(RAISE_STEP);
    game->advance(TUTORIAL_DEALING);
    game->tap(exactly(bar.raiseButton));
    if (TutoriaOfNovice::currentStepNum != RAISE_STEP || !bar.raiseSlider->isVisible())
        outcome.fail("the tutorial did not reach its raise");
    report(outcome, game->measure([] { game->advance(TUTORIAL_HINTS); }));
    game->tap(named("tutoria-quit"));
    game->advance(2s);
}

void scrollingTheSeniorField(Outcome& outcome) {
    onTheMainPage();
    game->tap(picture("main_normalgame_btn_icon"));
    game->advance(2s);
    game->tap(textOf("NEW_HALL.SENIOR_FIELD"));
    game->advance(2s);
    report(outcome, game->measure([] {
        for (int round = 0; round < SCROLL_ROUNDS; ++round) {
            game->drag(game->at(640, 600), game->at(640, 250));
            game->drag(game->at(640, 250), game->at(640, 600));
        }
    }));
    game->pressBack();
    game->advance(2s);
}

// Two hundred tournaments fly past, thirty of them counting their last twenty minutes down.
void scrollingTwoHundredTournaments(Outcome& outcome) {
    onTheMainPage();
    auto& runs = game->server.world().state.get<devserver::TournamentBook>().runs;
    const devserver::ScheduledRun pattern = runs.front();
    const Duration now = game->server.world().scheduler.now();
    for (int index = 0; index < TOURNAMENTS; ++index) {
        devserver::ScheduledRun run = pattern;
        run.mid = FIRST_BENCH_RUN + index;
        run.name = QStringLiteral("Giải %1").arg(index);
        run.kind = index % (devserver::ScheduledRun::INVITATION + 1);
        run.matchType = index % 3;
        run.isSupportRebuy = index % 2 == 0;
        run.start = now + (index < COUNTING_TOURNAMENTS ? std::chrono::minutes(3 + index / 2)
                                                        : std::chrono::hours(1 + index / 6));
        runs.push_back(run);
    }
    game->tap(picture("main_mtt_btn_icon"));
    game->advance(3s);
    report(outcome, game->measure([] {
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(640, isUp ? 620 : 220), game->at(640, isUp ? 220 : 620));
            game->advance(700ms);
        }
    }));
    game->pressBack();
    game->advance(2s);
}

void openHelp(int tab) {
    context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, tab);
    game->advance(2s);
}

// Rows of differing heights, every other one with the staff's answer, come and go as the list flies.
void flingingTheFeedbackHistory(Outcome& outcome) {
    onTheMainPage();
    auto& messages = game->server.player().state.get<devserver::FeedbackBox>().messages;
    for (int entry = 0; entry < FEEDBACK_ENTRIES; ++entry) {
        messages.push_back(
            {.type = 1001,
             .content = QString("Góp ý số %1: bàn chơi rất vui, mong có thêm sự kiện cuối tuần").arg(entry),
             .unixTime = 1'766'000'000 + entry * 3600,
             .answerDue = entry % 2 == 0 ? Duration{} : Duration::max()});
    }
    openHelp(FEEDBACK_TAB);
    report(outcome, game->measure([] {
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(760, isUp ? 640 : 420), game->at(760, isUp ? 420 : 640));
            game->advance(700ms);
        }
    }));
}

// A question unfolds while the list lays its rows out again beneath it.
void unfoldingAQuestion(Outcome& outcome) {
    onTheMainPage();
    openHelp(COMMON_QUESTIONS_TAB);
    report(outcome, game->measure([] {
        for (int unfolding = 0; unfolding < UNFOLDINGS; ++unfolding) {
            game->tap(exactly(game->findAll(ofType<ProblemListRender>()).at(unfolding % 3)));
            game->advance(600ms);
        }
    }));
    game->pressBack();
    game->advance(1s);
}

// Two hundred friends, most of them with built-in faces and some with photos to download, fly past.
void scrollingTwoHundredFriends(Outcome& outcome) {
    onTheMainPage();
    devserver::Account& player = game->server.player();
    for (int added = 0; added < FRIENDS; ++added)
        devserver::befriend(player, devserver::addResident(game->server.world(), FRIENDS_MONEY));
    // The list that the login loaded is fresh for a while.
    game->advance(21s);
    context().dispatchEventWith(CommandEventNames::OPEN_FRIEND_POP_UP);
    game->advance(2s);
    report(outcome, game->measure([] {
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(360, isUp ? 560 : 260), game->at(360, isUp ? 260 : 560));
            game->advance(700ms);
        }
    }));
    game->pressBack();
    game->advance(1s);
}

// Three hundred friends, most of them with built-in faces and some with photos to download, fly past in the
// pop-up that gives a doll away.
void givingADollAmongThreeHundredFriends(Outcome& outcome) {
    onTheMainPage();
    devserver::Account& player = game->server.player();
    while (player.friends.size() < DOLL_FRIENDS)
        devserver::befriend(player, devserver::addResident(game->server.world(), FRIENDS_MONEY));
    auto& dolls = player.state.get<devserver::DollBook>();
    dolls.isCollecting = true;
    dolls.counts[0] = 2;
    context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
    game->advance(2s);
    context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP);
    game->advance(1s);
    game->tap(named("doll-button-0"));
    game->advance(1s);
    report(outcome, game->measure([] {
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(760, isUp ? 540 : 240), game->at(760, isUp ? 240 : 540));
            game->advance(700ms);
        }
    }));
    game->pressBack();
    game->advance(1s);
    game->pressBack();
    game->advance(1s);
}

// Sixty gifts of the player's, none of whose pictures has been loaded yet, fill the grid and scroll.
void theGiftGridFromCold(Outcome& outcome) {
    onTheMainPage();
    for (int bought = 0; bought < OWNED_GIFTS; ++bought) {
        context().dispatchEventWith(CommandEventNames::GIFT_BUY_FOR_SELF,
                                    CHIP_GIFTS[bought % std::size(CHIP_GIFTS)]);
        game->advance(100ms);
    }
    game->advance(2s);
    report(outcome, game->measure([] {
        context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 2});
        game->advance(3s);
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(740, isUp ? 560 : 260), game->at(740, isUp ? 260 : 560));
            game->advance(700ms);
        }
    }));
    game->pressBack();
    game->advance(1s);
}

// A hundred messages, one in three bringing chips, are read one after the other while the column flies past.
void scrollingAHundredMessages(Outcome& outcome) {
    onTheMainPage();
    devserver::Mailbox& box = devserver::mailboxOf(game->server.player());
    // A new player's mailbox may be empty: the messages are dated back from the servers' clock.
    const qint64 now = game->server.world().calendar.unixTime();
    for (int sent = 0; sent < MESSAGES; ++sent) {
        devserver::Mail mail{.id = box.nextId++,
                             .body = "3",
                             .bodyFields = QString("<#days##%1#>").arg(sent + 1),
                             .title = "3",
                             .sent = now - sent * 60};
        if (sent % 3 == 0)
            mail.items = {{.name = "Chip", .chips = 10'000}};
        box.mails.push_back(mail);
    }
    context().dispatchEventWith(CommandEventNames::MESSAGE_POP_UP_OPENED);
    game->advance(2s);
    report(outcome, game->measure([] {
        for (int fling = 0; fling < FLINGS; ++fling) {
            const bool isUp = fling % 4 < 2;
            game->flick(game->at(380, isUp ? 440 : 200), game->at(380, isUp ? 200 : 440));
            game->advance(700ms);
            game->tapAt(game->at(380, 300));
            game->advance(300ms);
        }
    }));
    game->pressBack();
    game->advance(1s);
}

// A camera's photo is picked for the face: it is read, scaled and encoded beside the main thread, then
// written and sent a step at a time while the editor waits and the main page goes on.
void uploadingALargePhoto(Outcome& outcome) {
    onTheMainPage();
    const QTemporaryDir folder;
    QImage photo(LARGE_PHOTO, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / photo.width(), y * 255 / photo.height(), (x ^ y) & 0xFF);
    }
    const QString path = folder.filePath("camera.png");
    photo.save(path);
    extension<ImagePicker>().setChooser([path](const Callback<QString>& chosen) { chosen(path); });
    game->tap(picture("main_user_image_cover"));
    game->advance(1s);
    game->tap(ofType<HeadImageFrame>().within(ofType<UserDetailsPage>()));
    game->advance(1s);
    report(outcome, game->measure([] {
        game->tap(picture("ingface_upload_m_up"));
        game->advance(4s);
    }));
    game->pressBack();
    game->advance(1s);
}

/// Opens a page, looks at it a while and puts it away.
void lookAt(const std::function<void()>& open) {
    open();
    game->advance(FEATURE_LOOK);
    putAwayPopUps();
}

/// Opens a screen of its own, looks at it a while and goes back.
void lookAtScreen(const Query& button) {
    game->tap(button);
    game->advance(FEATURE_LOOK);
    game->pressBack();
    game->advance(1s);
}

// The player opens every feature's page in turn, from the main page to a full table and its drawers, and
// goes back to the main page. The most memory held on the way counts from the start of the visit.
void visitingEveryFeature(Outcome& outcome) {
    onTheMainPage();
    // Resets the process's peak to what it holds now.
    std::ofstream("/proc/self/clear_refs") << "5";
    timeWhole(outcome, [&outcome] {
        lookAt([] { game->tap(picture("main_shop_btn_icon")); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, std::nullopt); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_ACT_WHEEL); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_ACT_LOTTERY); });
        context().dispatchEventWith(UIEventNames::SHOW_PENALTY_KICK_POPUP);
        game->waitFor(ofType<PenaltyKickGame>());
        game->advance(FEATURE_LOOK);
        game->tap(named("return"));
        game->advance(1s);
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_ACT_TASK); });
        lookAt([] { context().dispatchEventWith(CommandEventNames::OPEN_RANKING_POP_UP, std::nullopt); });
        lookAt([] { context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP); });
        lookAt([] { context().dispatchEventWith(CommandEventNames::OPEN_FRIEND_POP_UP); });
        lookAt([] { context().dispatchEventWith(CommandEventNames::MESSAGE_POP_UP_OPENED); });
        lookAt([] { game->tap(picture("main_user_image_cover")); });
        lookAt([] { context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, GiftPopUpRequest{}); });
        lookAt([] { context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP); });
        lookAt([] { context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP); });
        lookAt([] { openHelp(FEEDBACK_TAB); });
        lookAtScreen(picture("main_mtt_btn_icon"));
        lookAtScreen(picture("main_sng_btn_icon"));
        sitAtAFullTable();
        playHands(TIMED_HANDS);
        lookAt([] { context().dispatchEventWith(CommandEventNames::OPEN_GAME_REVIEW_POP_UP); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_ROOM_TASK); });
        lookAt([] { context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP); });
        lookAt([] { game->tap(picture("room-head-icon-cash")); });
        const auto tab = game->findAll(picture("slot-side-btn-bg")).at(0);
        game->tap(exactly(tab));
        game->advance(FEATURE_LOOK);
        game->tap(exactly(tab));
        game->advance(1s);
        playHands(TIMED_HANDS);

        game->waitUntil([] { return !SeatManager::selfInGame(); }, "the end of the hand");
        game->tap(picture("room-head-icon-stand"));
        game->waitUntil([] { return !SeatManager::selfInSeat(); }, "the player to stand");
        game->askToLeave();
        game->waitForScreen(ScreenNames::MAIN_PAGE);
        game->advance(2s);
        putAwayPopUps();
        outcome.counters["peak_MB"] = peakMegabytes();
        outcome.counters["resident_MB"] = residentMegabytes();
    });
}

void fullTable(Outcome& outcome) {
    sitAtAFullTable();
    report(outcome, game->measure([] { playHands(TIMED_HANDS); }));
}

// The animated finish plays over the table: a badge that grows and slides, ribbons, a band and its labels.
void theAnimatedResultOverATable(Outcome& outcome) {
    atTheFullTable();
    const auto finish = make<NewKnockoutResult>(game->screen());
    MatchUserOutData result;
    result.ranking = 1;
    result.chip = Amount(150'000);
    result.mirrun = 3;
    result.isKnockOut = true;
    finish->setData(result);
    report(outcome, game->measure([&] {
        finish->open();
        game->advance(4s);
    }));
    finish->hide();
    game->advance(500ms);
}

// The review's table is drawn afresh for each hand that it turns to, while the real table plays on beneath.
void turningTheHandReview(Outcome& outcome) {
    atTheFullTable();
    game->tap(picture("room-head-icon-return"));
    game->advance(500ms);
    game->tap(textOf("ROOM.GAME_REVIEW_POP_UP_TITLE"));
    game->advance(1s);
    const auto turn = [](const char* way) {
        for (int page = 0; page < REVIEW_PAGES; ++page) {
            game->tap(named(way).within(ofType<GameReviewPopUp>()));
            game->advance(500ms);
        }
    };
    report(outcome, game->measure([&] {
        turn("previous");
        turn("next");
    }));
    game->pressBack();
    game->advance(1s);
}

/// The store, opened at the table's cash button, while every chips row counts an offer down.
void inTheStoreWithAnOffer() {
    atTheFullTable();
    game->server.on("break/getInfo")
        .reply(Value::parse(R"({"ret":1,"info":{"discount":40,"expire":3600,)"
                            R"("detail":{"1":40,"2":40,"3":40,"4":40,"5":40,"6":40}}})"));
    context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
    game->advance(1s);
    game->tap(picture("room-head-icon-cash"));
    // The cash button counts the offer down too.
    game->waitFor(textContaining("00:59:").within(ofType<StorePopUp>()));
}

// The offer's count on every chips row is written again each second, and each row redrawn with it.
void theChipsListWhileTheOfferTicks(Outcome& outcome) {
    inTheStoreWithAnOffer();
    report(outcome, game->measure([] { game->advance(OFFER_TICKING); }));
}

// The props rows open and close one after the other, moving the rows below them each time.
void unfoldingPropsRows(Outcome& outcome) {
    inTheStoreWithAnOffer();
    game->tap(
        text(Localization::getArrayText("STORE.PRODUCT_CATEGORY_ITEM", 2)).within(ofType<StorePopUp>()));
    game->waitFor(ofType<NewStorePropsAndVipListItemRenderer>());
    game->advance(1s);
    const auto toggleOf = [](int index) {
        std::vector<QRectF> rows;
        for (const auto& row : game->findAll(ofType<NewStorePropsAndVipListItemRenderer>()))
            rows.push_back(row->stageBounds());
        std::ranges::sort(rows, {}, [](const QRectF& row) { return row.top(); });
        const QRectF& row = rows.at(size_t(index));
        return QPointF(row.left() + game->at(PROPS_TOGGLE, 0).x(), row.top() + game->at(0, PROPS_TOGGLE).y());
    };
    report(outcome, game->measure([&] {
        for (int round = 0; round < PROPS_UNFOLDINGS; ++round) {
            game->tapAt(toggleOf(round % 2));
            game->advance(800ms);
        }
    }));
    game->tap(named("close").within(ofType<StorePopUp>()));
    game->advance(1s);
}

// The store opens at the table's cash button and is put away, again and again, while the hands go on: each
// opening dims the whole table beneath its shade.
void openingTheStoreAtTheTable(Outcome& outcome) {
    atTheFullTable();
    const auto openAndClose = [] {
        // The player's turn may run out while the store stands open.
        comeBack();
        game->tap(picture("room-head-icon-cash"));
        game->waitFor(ofType<StorePopUp>());
        game->advance(STORE_LOOK);
        game->pressBack();
        game->waitForNo(ofType<StorePopUp>());
        game->advance(STORE_LOOK);
    };
    // The store's pictures are made at its first opening.
    openAndClose();
    report(outcome, game->measure([&] {
        for (int opening = 0; opening < STORE_OPENINGS; ++opening)
            openAndClose();
    }));
}

void memoryOverAThousandHands(Outcome& outcome) {
    atTheFullTable();
    game->paintEvery(PAINTS_EVERY);
    timeWhole(outcome, [&outcome] {
        playHands(WARM_HANDS);
        const double warm = residentMegabytes();
        const double warmHeap = heapMegabytes();
        outcome.counters["hands"] = playHands(ALL_HANDS - WARM_HANDS);
        outcome.counters["growth_MB"] = residentMegabytes() - warm;
        outcome.counters["heap_growth_MB"] = heapMegabytes() - warmHeap;
        outcome.counters["peak_MB"] = peakMegabytes();
    });
}

// The slot machine's drawer stands open on auto play
// while the full table plays on, and its spins make no display object beyond the table's own.
void theSlotDrawerOnAutoPlay(Outcome& outcome) {
    atTheFullTable();
    // The drawer lies beyond the screen's edge; its tab does not.
    const auto tabPicture = game->findAll(picture("slot-side-btn-bg")).at(0);
    const auto slot = refTo(dynamic_cast<SlotMachine*>(tabPicture->parent()->parent()));
    Ref<DisplayObject> tab = refTo(&slot->sideButton());
    Ref<DisplayObject> autoPlay = refTo(&slot->autoButton());
    game->tap(exactly(tab));
    game->advance(600ms);
    game->tap(exactly(autoPlay));
    game->advance(1s);
    const std::uint64_t made = DisplayObject::madeSoFar();
    report(outcome, game->measure([] { game->advance(SLOT_SPAN); }));
    outcome.counters["made_per_s"] = double(DisplayObject::madeSoFar() - made) / Seconds(SLOT_SPAN).count();
}

/// How a scene is measured: by the median of its frames, against the reference, or as a whole.
enum class Measure { Frames, Whole };

struct Scene {
    const char* name;
    void (*play)(Outcome&);
    Measure measure = Measure::Frames;
};

/// In the order of a player's evening, from the login page to the table.
constexpr Scene SCENES[] = {
    {"stillLoginPage", stillLoginPage},
    {"mainPage", mainPage},
    {"theLuckyWheelAtTopSpeed", theLuckyWheelAtTopSpeed},
    {"aFastScratchWipe", aFastScratchWipe},
    {"aRoundOfPenaltyKicks", aRoundOfPenaltyKicks},
    {"fiveBubblesBurstingUnderAChipRain", fiveBubblesBurstingUnderAChipRain},
    {"theTutorialsRaiseHints", theTutorialsRaiseHints},
    {"scrollingTheSeniorField", scrollingTheSeniorField},
    {"scrollingTwoHundredTournaments", scrollingTwoHundredTournaments},
    {"flingingTheFeedbackHistory", flingingTheFeedbackHistory},
    {"unfoldingAQuestion", unfoldingAQuestion},
    {"scrollingTwoHundredFriends", scrollingTwoHundredFriends},
    {"givingADollAmongThreeHundredFriends", givingADollAmongThreeHundredFriends},
    {"theGiftGridFromCold", theGiftGridFromCold},
    {"scrollingAHundredMessages", scrollingAHundredMessages},
    {"uploadingALargePhoto", uploadingALargePhoto},
    {"visitingEveryFeature", visitingEveryFeature, Measure::Whole},
    {"fullTable", fullTable},
    {"theAnimatedResultOverATable", theAnimatedResultOverATable},
    {"turningTheHandReview", turningTheHandReview},
    {"theChipsListWhileTheOfferTicks", theChipsListWhileTheOfferTicks},
    {"unfoldingPropsRows", unfoldingPropsRows},
    {"openingTheStoreAtTheTable", openingTheStoreAtTheTable},
    {"memoryOverAThousandHands", memoryOverAThousandHands, Measure::Whole},
    {"theSlotDrawerOnAutoPlay", theSlotDrawerOnAutoPlay},
};

/// The reference's median frame, measured once in a process of its own.
Duration referenceTime() {
    static const Outcome reference = inAProcessOfItsOwn([](Outcome& outcome) {
        const Sandbox sandbox(argumentCount, arguments);
        outcome.time = measureReference(device().facts.screenSize).percentile(50);
    });
    return reference.time;
}

void play(benchmark::State& state, const Scene& scene) {
    const Outcome outcome = inAProcessOfItsOwn([&scene](Outcome& outcome) {
        const Sandbox sandbox(argumentCount, arguments);
        PaintedGame painted;
        game = &painted;
        scene.play(outcome);
    });
    if (!outcome.error.empty()) {
        state.SkipWithError(outcome.error.c_str());
        return;
    }
    for ([[maybe_unused]] auto iteration : state)
        state.SetIterationTime(Seconds(outcome.time).count());
    for (const auto& [name, value] : outcome.counters)
        state.counters[name] = value;
    if (scene.measure == Measure::Frames) {
        state.counters["reference_ms"] = referenceTime().count();
        state.counters["median/reference"] = outcome.time / referenceTime();
    }
}

void registerScenes() {
    for (const Scene& scene : SCENES) {
        benchmark::RegisterBenchmark(scene.name, [&scene](benchmark::State& state) { play(state, scene); })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(scene.measure == Measure::Frames ? benchmark::kMillisecond : benchmark::kSecond);
    }
}

} // namespace

} // namespace cardora

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    cardora::argumentCount = argc;
    cardora::arguments = argv;
    cardora::registerScenes();
    benchmark::RunSpecifiedBenchmarks();
}
