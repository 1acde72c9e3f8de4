#pragma once

#include "features/friends/popup/FriendPopUp.h"
#include "features/friends/rows/FriendPageLeftListItemRenderer.h"
#include "tests/journeys/login/LoginJourney.h"

namespace cardora {

/// A journey through the friend window, with friends of the kinds that the tests need.
class FriendJourney : public LoginJourney {
public:
    static inline const Query POP_UP = ofType<FriendPopUp>();
    static inline const Query ROW = ofType<FriendPageLeftListItemRenderer>();

    /// Makes the player's friends exactly these accounts.
    void befriendOnly(const std::vector<devserver::Account*>& people);
    /// A bot that sits at no table and was last seen that many days ago; an even uid plays on a phone.
    devserver::Account& idleBot(int daysOffline, bool onPhone = true);

    void openFromToolBar();
    /// Taps the row of that friend, scrolling the column to it first.
    void choose(const QString& nick);
    /// The friends as the column lists them.
    [[nodiscard]] QStringList column() const;

    void logInByEmail();
    /// Logs in as the guest from the login screen and waits for the main page.
    void enter() {
        chooseGuest();
        waitForMainPage();
    }
};

} // namespace cardora
