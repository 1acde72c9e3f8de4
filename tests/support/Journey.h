#pragma once

#include "devserver/StandIn.h"
#include "framework/localization/Localization.h"
#include "tests/support/StageTest.h"
#include "tests/support/StandInNetwork.h"

namespace cardora {

/// The whole client against the stand-in servers in one process, on a stepped clock, with fresh storage.
/// A missing picture, sound or text, a swallowed exception, or a request that the servers do not know fails
/// it. CARDORA_SCREEN runs it on another screen size.
class Journey : public StageTest {
public:
    devserver::StandIn server;
    StandInNetwork network{server};

    /// The stand-in offers no tutorial unless a journey turns it on. Its world is in memory unless the
    /// settings name a file.
    explicit Journey(devserver::Settings settings = {}) : server(std::move(settings)) {
        server.world().settings.offersTutorial = false;
    }

    /// Starts the game and waits until the start-up screen has gone.
    void launch();

    /// Launches if need be, logs in as the guest, and waits until the main page is at rest. The tutorial
    /// that a new account is offered is put off, unless `putsOffTheTutorial` is false.
    void logIn();
    bool putsOffTheTutorial = true;

    /// Logs out and waits for the login screen.
    void logOut();
    /// Logs out and in again as the guest of another phone, who gets an account of their own.
    void logInAsAnotherPlayer();

    /// Plays `run` in a process of its own, so that the rest of the journey is a restart with the same
    /// storage. It must come before `launch`; the servers forget what happened in it.
    void earlierRun(const std::function<void()>& run);

    /// Moves the game's clock a day on, as for a player who comes back the next day; the servers' calendar
    /// follows it.
    void nextDay();

    /// Sends the application to the background and brings it back.
    void suspend();
    void resume();

    [[nodiscard]] QString activeScreen() const;

    /// Waits until that screen is active and its fade is over.
    void waitForScreen(const QString& id);

    /// A point given in design pixels from the top left.
    [[nodiscard]] QPointF at(double x, double y) const;

    /// Taps the confirm button of the dialog that shows, and lets the dialog go.
    void confirmDialog();

    /// A slow swipe to the left from the middle of the topmost match, as bares a row's buttons.
    void swipeLeft(const Query& row);

protected:
    void TearDown() override;

private:
    int _phones = 0;
};

/// The text of that id in the language file.
template <class... Args>
[[nodiscard]] Query textOf(const QString& id, const Args&... args) {
    return text(Localization::getText(id, args...));
}

} // namespace cardora
