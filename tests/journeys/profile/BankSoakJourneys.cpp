/*
 * Plays 200 random rounds at the bank: perhaps a tab change, some digits, a confirm whose answer
 * may be spoilt, and perhaps another tab change while it is out. After each round the user data
 * and the pop-up must show the server's balances. The choices all come through roll() from one
 * generator with a fixed seed, so an added or moved roll changes the rounds after it.
 */
#include "features/profile/bank/newCashPopup.h"
#include "features/profile/details/UserDetailsPage.h"
#include "framework/model/UserData.h"
#include "tests/journeys/profile/BankFigures.h"
#include "tests/support/Journey.h"

#include <random>

namespace cardora {

namespace {

constexpr int RUNS = 200;
constexpr auto DEPOSIT = "mobileBank/bankSaveMoney";
constexpr auto WITHDRAWAL = "mobileBank/bankGetMoney";

class BankSoak : public Journey {
public:
    std::mt19937 dice{20'240'101};

    // Gives 0 to sides - 1, so roll(4) == 0 holds in about one case of four.
    int roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(dice); }

    void typeSomething() {
        // One to four digits, and the first may be 0, so an amount can be nothing at all.
        const int digits = 1 + roll(4);
        for (int i = 0; i < digits; ++i)
            tap(text(QString::number(roll(10))).within(ofType<newCashPopup>()));
    }

    /// The next answer of the act: the usual one, silence, a refusal, rubbish or a short balance.
    void spoil(const char* act) {
        // Four of the six results spoil the answer; 4 and 5 leave the usual one, about a third of
        // the rounds.
        switch (roll(6)) {
        case 0: server.on(act).silence().once(); break;
        case 1: server.on(act).refuse().once(); break;
        case 2: server.on(act).rubbish().once(); break;
        case 3: server.on(act).reply(R"({"tag":-3})").once(); break;
        default: break;
        }
    }

    void expectTheServersBalances(int run) {
        const devserver::Account& account = server.player();
        SCOPED_TRACE(run);
        EXPECT_EQ(userField("money").toLong(), account.money());
        EXPECT_EQ(userField("bank_money").toLong(), account.bank());
    }
};

} // namespace

TEST_F(BankSoak, TheBalancesFollowTheServerThroughTypingTabsSilencesAndRefusals) {
    server.hold({.chips = 250'000, .bank = 80'000});
    logIn();
    tap(picture("main_user_image_cover"));
    advance(0.6s);
    tap(textOf("LOGIN.USER_INFO_PAGE_BANK_BTN_LABEL"));
    advance(1s);
    ASSERT_TRUE(sees(ofType<newCashPopup>()));

    for (int run = 0; run < RUNS; ++run) {
        if (roll(4) == 0) {
            tap(textOf(roll(2) == 0 ? "LOGIN.SAVE_MONEY" : "LOGIN.DRAW_MONEY"));
            advance(0.4s);
        }
        typeSomething();
        // Read from the stage, because the tab tapped above may have been the one already open.
        const bool isDeposit = sees(textOf("LOGIN.SAVE_BANK").within(ofType<newCashPopup>()));
        spoil(isDeposit ? DEPOSIT : WITHDRAWAL);
        tap(textOf(isDeposit ? "LOGIN.SAVE_BANK" : "LOGIN.DRAW_BANK").within(ofType<newCashPopup>()));
        if (roll(5) == 0) {
            tap(textOf(isDeposit ? "LOGIN.DRAW_MONEY" : "LOGIN.SAVE_MONEY"));
            advance(0.4s);
        }
        // Outlasts the wait for a silent answer, so no request is still out when the balances are
        // compared.
        advance(21s);
        expectTheServersBalances(run);
        ASSERT_TRUE(sees(ofType<newCashPopup>()));
        // A failed act moved nothing, so what the pop-up learned last is still the server's.
        EXPECT_TRUE(sees(text(bankFigure(server.player().money())).within(ofType<newCashPopup>()))) << run;
        EXPECT_TRUE(sees(text(bankFigure(server.player().bank())).within(ofType<newCashPopup>()))) << run;
    }
    // Keeps the soak from passing idly: more than 100 of the 200 rounds must have posted
    // something.
    EXPECT_GT(server.journal().count(DEPOSIT) + server.journal().count(WITHDRAWAL), RUNS / 2);
}

} // namespace cardora
