#include "devserver/control/Grants.h"
#include "devserver/room/Table.h"
#include "devserver/wire/Commands.h"
#include "devserver/wire/Packet.h"
#include "devserver/world/Stakes.h"
#include "features/rewards/daily/NewLoginRewardBubble.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/table/relief/UserCrash.h"
#include "framework/model/UserData.h"
#include "protocol/BalanceCheck.h"
#include "tests/support/Printers.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

const Query PAGE = ofType<NewLoginRewardPopup>();
constexpr auto ENTRANCE = 1.5s;
constexpr auto SETTLED = 2s;
constexpr qint64 OUTSIDE_THE_SEAT = 3'000'000;

enum class Credit {
    /// The day's page, by its button.
    DAYS_PAGE_BUTTON,
    /// The day's page, by its one lit bubble.
    DAYS_PAGE_BUBBLE,
    /// The relief at a table, which the servers pay as they tell of it.
    RELIEF,
};

enum class Refresh {
    /// The balance asked for again, as a link that comes back does.
    ASKED,
    /// The balance pushed, as the servers do after a change.
    PUSHED,
};

struct CreditCase {
    const char* name;
    Credit credit;
    Refresh refresh;
    /// Whether the balance is told before the credit is shown, or after.
    bool isBefore;
};

/// A credit that the servers have made before the game shows it: whenever the servers tell their balance,
/// before or after the game shows the credit, the game ends with their figure.
class CreditJourney : public TableJourney, public testing::WithParamInterface<CreditCase> {
protected:
    void refreshIf(bool isNow) {
        if (!isNow)
            return;
        if (GetParam().refresh == Refresh::ASKED)
            askForBalanceAgain();
        else
            server.world().pushBalance(server.player());
        advance(0.1s);
    }

    void collectTheDaysReward(bool byButton) {
        server.world().settings.grantsDailyReward = true;
        logIn();
        waitFor(PAGE);
        advance(ENTRANCE);
        refreshIf(GetParam().isBefore);
        if (byButton) {
            tap(textOf("ACTIVITY.NEW_LOGIN_REWARD_BUTTON_LABEL", "10,000"));
        } else {
            const auto bubbles = find<NewLoginRewardPopup>()->bubbles();
            const auto lit =
                std::ranges::find_if(bubbles, [](const auto& bubble) { return bubble->isLit(); });
            ASSERT_NE(lit, bubbles.end());
            tap(exactly(*lit));
        }
        waitForNo(PAGE, 3s);
        refreshIf(!GetParam().isBefore);
    }

    /// The servers credit a relief, tell their balance if the case says so, and then tell of the relief.
    void takeARelief() {
        sitAt();
        devserver::hold(server.world(), server.player(),
                        {.chips = server.player().money() + OUTSIDE_THE_SEAT + devserver::RELIEF_CHIPS});
        refreshIf(GetParam().isBefore);
        server.push(devserver::Link::Room,
                    devserver::Packet(devserver::RoomMessage::RELIEF).i8(1).i64(devserver::RELIEF_CHIPS));
        waitFor(ofType<UserCrash>());
        refreshIf(!GetParam().isBefore);
    }
};

} // namespace

TEST_P(CreditJourney, TheBalanceEndsAsTheServersHoldItWhenEverTheyTellIt) {
    switch (GetParam().credit) {
    case Credit::DAYS_PAGE_BUTTON: collectTheDaysReward(true); break;
    case Credit::DAYS_PAGE_BUBBLE: collectTheDaysReward(false); break;
    case Credit::RELIEF: takeARelief(); break;
    }
    advance(SETTLED);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
}

INSTANTIATE_TEST_SUITE_P(
    Credits, CreditJourney,
    testing::Values(CreditCase{"days_button_asked_before", Credit::DAYS_PAGE_BUTTON, Refresh::ASKED, true},
                    CreditCase{"days_button_pushed_before", Credit::DAYS_PAGE_BUTTON, Refresh::PUSHED, true},
                    CreditCase{"days_button_asked_after", Credit::DAYS_PAGE_BUTTON, Refresh::ASKED, false},
                    CreditCase{"days_bubble_asked_before", Credit::DAYS_PAGE_BUBBLE, Refresh::ASKED, true},
                    CreditCase{"days_bubble_pushed_after", Credit::DAYS_PAGE_BUBBLE, Refresh::PUSHED, false},
                    CreditCase{"relief_asked_before", Credit::RELIEF, Refresh::ASKED, true},
                    CreditCase{"relief_pushed_before", Credit::RELIEF, Refresh::PUSHED, true},
                    CreditCase{"relief_asked_after", Credit::RELIEF, Refresh::ASKED, false}),
    [](const testing::TestParamInfo<CreditCase>& credit) { return std::string(credit.param.name); });

} // namespace cardora
