/*
 * Drives the client from outside with taps, events and device signals, then runs game time until
 * the effect has shown. Launching comes first, since the screen queries and waits read the
 * process-wide game state, and logging in launches only when nothing has. Waits for a screen
 * outlast its transition too, so the next tap meets a page at rest.
 */
#include "tests/support/Journey.h"

#include "app/LaunchGame.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/popups/Dialog.h"

#include <QThreadPool>

#include <sys/wait.h>
#include <unistd.h>

namespace cardora {

namespace {

constexpr Duration MAIN_PAGE_ENTRANCE = 1500ms;
constexpr Duration DIALOG_CLOSING = 500ms;
/// A swipe's steps and the design pixels of each, and the time that its row takes to settle.
constexpr int SWIPE_STEPS = 7;
constexpr double SWIPE_STEP = 10;
constexpr Duration SWIPE_SETTLING = 300ms;

} // namespace

void Journey::launch() {
    if (FrameworkGlobal::entry())
        throw std::logic_error("a process holds one game: run journeys through ctest, one to a process");

    Owner listener;
    bool hasStarted = false;
    stage().setStageSize(device().facts.screenSize);
    launchGame();
    context().addEventListener(FrameworkEventTypes::INITIALIZE_COMPLETE,
                               {&listener, [&] { hasStarted = true; }});
    waitUntil([&] { return hasStarted; }, "the end of the start-up");
}

void Journey::logIn() {
    if (!FrameworkGlobal::entry())
        launch();

    Owner listener;
    bool hasEntered = false;
    // The listener is in place before the tap, so that a quick login cannot be missed.
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {&listener, [&] { hasEntered = true; }});
    const Query guestButton = textOf("NEWLOGIN.LOGINTYPE_GUEST");
    waitForScreen(ScreenNames::LOGIN_PAGE);
    waitFor(guestButton);
    tap(guestButton);
    waitUntil([&] { return hasEntered && !FrameworkGlobal::screenNavigator()->isTransitioning(); },
              "the end of the login");
    advance(MAIN_PAGE_ENTRANCE);
    // A new account is offered the tutorial first; a journey puts it off, as a player in a hurry does.
    if (const Query later = textOf("COMMON.TUTORIA_POPUP_QUIT_BTN"); putsOffTheTutorial && sees(later)) {
        tap(later);
        advance(MAIN_PAGE_ENTRANCE);
    }
}

void Journey::logOut() {
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
}

void Journey::logInAsAnotherPlayer() {
    logOut();
    // The counter rises before it is used: the first call ends the address in ":1", the second in
    // ":2", so no two calls on one journey share a phone.
    cookieService().writeString(CookieKeys::ANDROID_MAC, QString("02:00:00:00:00:%1").arg(++_phones));
    logIn();
}

void Journey::earlierRun(const std::function<void()>& run) {
    // A forked process has no threads, so none may be waiting for work, and the two processes would both
    // write the items still waiting, the earlier value after the later.
    QThreadPool::globalInstance()->waitForDone();
    EncryptedStore::settle();
    // Text left in the stdio buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception that unwound past here would leave the child running its own copy of the
        // test runner. It is recorded as a failure instead, which the exit status carries to the
        // parent.
        try {
            run();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        TearDown();
        // As the application's end would, the run writes the items that it set.
        EncryptedStore::settle();
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    int status = -1;
    // The failed fork is ruled out first, as waitpid with -1 would wait for any child. The raw
    // status is zero only after a normal exit with code 0, so a child killed by a signal counts as
    // failed too.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("the earlier run failed");
}

void Journey::nextDay() {
    Clock::freeze(Clock::wallTime().addDays(1));
}

void Journey::suspend() {
    device().deactivated.emit();
    device().suspended.emit();
    frames(1);
}

void Journey::resume() {
    device().activated.emit();
    frames(1);
}

QString Journey::activeScreen() const {
    const auto* navigator = FrameworkGlobal::screenNavigator();
    return navigator ? navigator->activeScreenID() : QString();
}

void Journey::waitForScreen(const QString& id) {
    // Without a navigator activeScreen() is empty and differs from any real id, so the comparison
    // also guards the pointer used after it; `id` must not be empty.
    waitUntil([&] { return activeScreen() == id && !FrameworkGlobal::screenNavigator()->isTransitioning(); },
              "the screen " + id);
}

QPointF Journey::at(double x, double y) const {
    return layoutScale(QPointF(x, y));
}

void Journey::confirmDialog() {
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(DIALOG_CLOSING);
}

void Journey::swipeLeft(const Query& row) {
    const QPointF start = centerOf(row);
    press(start);
    // Each point is reckoned from the start, not from the last one: 10, 20 and so on up to 70
    // design pixels to the left.
    for (int step = 1; step <= SWIPE_STEPS; ++step)
        moveTo(start - QPointF(layoutScale(SWIPE_STEP) * step, 0));
    release();
    advance(SWIPE_SETTLING);
}

void Journey::TearDown() {
    // Joining the lists makes a failure print the entries themselves. These expectations do not
    // end the function, so the base class is still torn down.
    EXPECT_EQ(server.journal().unknown().join(", "), "") << "the stand-in does not know these requests";
    EXPECT_EQ(server.journal().violations().join(", "), "") << "the client broke the protocol";
    EXPECT_EQ(server.world().refusedCredits().join(", "), "")
        << "the stand-in took a refused credit for paid";
    EXPECT_EQ(server.world().unreplayed().join("\n"), "")
        << "the stand-in's goods are what each account's opening and its moves add up to";
    StageTest::TearDown();
}

} // namespace cardora
