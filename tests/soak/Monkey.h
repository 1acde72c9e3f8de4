#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Random.h"
#include "tests/support/Query.h"

#include <QPointF>
#include <QString>

#include <vector>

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

    /// A player, by the name and the id that the game shows.
    struct Account {
        QString nick;
        QString uid;
    };
    [[nodiscard]] int accountsChanged() const { return _changes; }

private:
    /// A phone that an account logged in on, and that the monkey may pick up again; and the answer to the
    /// security question that its player gave when guarding the login, which only that player knows.
    struct Phone {
        QString mac;
        int uid = 0;
        QString securityAnswer;
    };
    /// Goes where it fits, and says whether it got there.
    using Errand = bool (Monkey::*)();
    static const std::vector<Errand> ERRANDS;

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

    /// Logs out, as the player who leaves for another account does; false when nobody is logged in.
    bool logOut();
    /// A phone that no account has logged in on yet.
    void pickUpANewPhone();

    // Before the next login. Each says whether that login meets the second-password gate.
    void rememberThisPhone();
    bool welcomeBack(Phone& phone);
    void greetANewcomer();
    void announceARelease();

    // The errands (Errands.cpp).
    bool runAnOwedErrand();
    void findThePassword();
    bool openTheQuestion();
    bool resetThePassword();
    bool askTheStaff();
    bool winABigWheelPrize();
    bool checkForUpdates();
    bool guardTheBank();
    bool changeTheBankPassword();
    bool lookAtAnInvitationCard();
    bool hearOfAnInvitedFriend();
    bool giveADoll();
    bool payBySms();
    bool payLater();
    bool payAtTheBank();
    bool playALuckyHand();
    bool goBroke();
    bool changeTheDealer();
    bool lookAtAnAchievement();
    bool followAFriend();
    bool leaveAWinner();
    bool playASitAndGo();
    bool playATournament();
    bool lookAtAnActivityRanking();
    bool lookAtThePenaltyKickRanking();
    bool readTheSlotsPayTable();
    bool openAnEmailAccount();
    bool askForTheEmailPassword();
    bool enterAnInvitersCode();
    /// Taps the guest's button on the login page, or the social network's where an account bound on this
    /// phone has taken the guest's away, once the pop-ups over it are closed; and says whether that led past
    /// it.
    bool comeBackIn();
    /// Raises the blinds of a match table to a share of the player's stack.
    void quickenTheBlinds(devserver::Table& table);
    /// Opens the store by the cash button of the table or the shop button of the main page, picks that local
    /// channel in the chips tab's drop-down and taps the row of that price.
    bool buyByChannel(const QString& stab, const QString& payType, const QString& price);
    /// The answer that the player at the gate gave to the security question, if the monkey gave one.
    [[nodiscard]] QString ownSecurityAnswer() const;

    /// The errands' places lie beyond the login page, also while the second-password gate stands over it.
    [[nodiscard]] bool isLoggedIn() const;
    /// Whether one of those screens is shown, once the pop-ups over it are closed.
    bool clearsTheWayAt(std::initializer_list<QString> screens);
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
    /// The same, once what stands over the table is closed and the player who watches it has sat down.
    devserver::Table* seatAtACashTable();

    [[nodiscard]] QPointF anyPoint();
    [[nodiscard]] QPointF pointOfAControl();

    Journey& _game;
    Random _random;
    /// The player who was logged in before the monkey last changed accounts; empty until it does.
    Account _lastAccount;
    std::vector<Phone> _phones;
    /// The errands that the run has not yet got through.
    std::vector<Errand> _owedErrands = ERRANDS;
    bool _hasResetAPassword = false;
    bool _hasAskedTheStaff = false;
    bool _hasLostTheGuestLogin = false;
    int _changes = 0;
    int _friendsElsewhere = 0;
};

} // namespace cardora
