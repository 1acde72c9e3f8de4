#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Random.h"
#include "tests/support/Query.h"

#include <QPointF>
#include <QString>

namespace cardora {

class Journey;

namespace devserver {
struct Account;
class Table;
} // namespace devserver

/// Plays the game at random, as a careless player would, while the servers now and then misbehave; and now
/// and then runs an errand, as a player who knows the way would, to the places that random taps seldom find.
/// The same seed gives the same run.
class Monkey {
public:
    /// What the monkey's returning players guard their second password and their bank with.
    static constexpr char SECRET[] = "bí mật 2468";

    Monkey(Journey& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// One action, and a short wait after it.
    void act();

    /// Types the second password on its page, as its owner would, when the page is shown.
    bool passesTheGate();

    /// The player who was logged in before the monkey last changed accounts; empty until it does.
    struct Account {
        QString nick;
        QString uid;
    };
    [[nodiscard]] const Account& lastAccount() const { return _lastAccount; }
    [[nodiscard]] int accountsChanged() const { return _changes; }

private:
    /// The answer to the security question of a guarded login, which only its owner knows.
    static constexpr char SECURITY_ANSWER[] = "Hồ Gươm";

    /// A phone that an account logged in on, and that the monkey may pick up again.
    struct Phone {
        QString mac;
        int uid = 0;
    };

    void tapAControl();
    void tapAnywhere();
    void dragSomething();
    void typeSomething();
    void pressBack();
    void watch();
    void leaveAndComeBack();
    void upsetARequest();
    void upsetALink();
    void changeAccount();
    void openAFeature();
    void runAnErrand();

    // Before the next login. Each says whether that login meets the second-password gate.
    void rememberThisPhone();
    bool welcomeBack(devserver::Account& account);
    void greetANewcomer();
    void announceARelease();

    // The errands (Errands.cpp).
    void findThePassword();
    void winABigWheelPrize();
    void checkForUpdates();
    void guardTheBank();
    void changeTheBankPassword();
    void lookAtAnInvitationCard();
    void hearOfAnInvitedFriend();
    void giveADoll();
    void payBySms();
    void playALuckyHand();
    void goBroke();
    void playASitAndGo();
    void playATournament();
    /// Raises the blinds of a match table to a share of the player's stack.
    void quickenTheBlinds(devserver::Table& table);

    /// Runs frames until it is shown, for at most that long of game time.
    bool awaits(const Query& query, Duration patience = 3s);
    /// Taps it once it is shown; false when it does not show in time.
    bool tapsOnceShown(const Query& query, Duration patience = 3s);
    /// Replaces what the input shows.
    bool enterInto(const Query& input, const QString& text);
    /// Checks or calls on the action bar, or folds while `folds`, for at most that long at the table; stops
    /// early once `done`.
    void playOn(Duration patience, const std::function<bool()>& done,
                const std::function<bool()>& folds = {});
    /// Moves the raise slider to the top and confirms.
    bool pushAllIn();

    [[nodiscard]] devserver::Account* ownAccount();
    /// The cash table that the player sits at, or null.
    [[nodiscard]] devserver::Table* ownCashTable();

    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] QPointF pointOfAControl();

    Journey& _game;
    Random _random;
    Account _lastAccount;
    std::vector<Phone> _phones;
    int _changes = 0;
    int _friendsElsewhere = 0;
};

} // namespace cardora
