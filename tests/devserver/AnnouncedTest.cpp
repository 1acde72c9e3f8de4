#include "devserver/base/ChipsText.h"
#include "devserver/features/DiamondState.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/SpringState.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/PlayedHands.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace cardora::devserver {

namespace {

constexpr Chips SMALL_BLIND_OF_THE_FIRST_RATE = 10'000;

} // namespace

// A diamond tier's row names the prize that its exchange pays, from the same figure.
TEST(StandInAnnounced, EachDiamondTierNamesThePrizeThatItsExchangePays) {
    StandIn server;
    WireClient guest(server, "guest");
    DiamondRules& rules = server.world().state.get<DiamondRules>();
    rules.prizes = {70'000, 400'000, 3'000'000};
    rules.thresholds = {1, 2, 3};
    guest.account().state.get<PlayedHands>().bySmallBlind[SMALL_BLIND_OF_THE_FIRST_RATE] = 1;

    const Value shown = guest.call("diamond/show");
    for (std::size_t tier = 0; tier < rules.prizes.size(); ++tier)
        EXPECT_EQ(shown["desc"].at(int(tier)).toString(), chipsText(rules.prizes[tier]));
    const Chips before = guest.account().money();
    guest.call("diamond/reward", "id=1");
    EXPECT_EQ(guest.account().money() - before, rules.prizes[0]);
}

// The doll collection and the red packs take the game's report of its tenth hand only for cash hands that
// the servers saw played, so that a report sent at will brings nothing.
TEST(StandInAnnounced, AnActivitysReportOfHandsPlayedBringsNothingForHandsNotPlayed) {
    struct Activity {
        const char* name;
        const char* report;
        std::function<int(Account&)> brought;
    };
    const std::vector<Activity> activities{
        {"the dolls", "doll/report", [](Account& account) { return account.state.get<DollBook>().reports; }},
        {"the red packs", "spring/report",
         [](Account& account) { return account.state.get<SpringState>().packs; }},
    };
    for (const Activity& activity : activities) {
        SCOPED_TRACE(activity.name);
        StandIn server;
        WireClient guest(server, "guest");
        Deeds& deeds = guest.account().state.get<Deeds>();
        deeds.cashHands = HANDS_PER_ACTIVITY_REPORT - 1;
        guest.call(activity.report);
        EXPECT_EQ(activity.brought(guest.account()), 0) << "nine hands are no tenth";

        deeds.cashHands = 2 * HANDS_PER_ACTIVITY_REPORT + 1;
        for (int sent = 0; sent < 3; ++sent)
            guest.call(activity.report);
        EXPECT_EQ(activity.brought(guest.account()), 2) << "one for each ten hands played, and no more";
    }
}

} // namespace cardora::devserver
