#include "devserver/base/Keeper.h"
#include "devserver/http/Site.h"

namespace cardora::devserver {

namespace {

/// What finishing the tutorial pays once to each account.
constexpr Chips REWARD_CHIPS = 50'000;
constexpr int REWARD_EXPERIENCE = 100;
constexpr int REWARD_THROWABLES = 5;

constexpr auto GRANTED = "1";
constexpr auto ALREADY_GRANTED = "2";

struct TutorialReward {
    static constexpr std::string_view KEPT_AS = "tutorialReward";

    bool isGranted = false;
};

/// The reward on offer, as a JSON text; a `bit` of 0 says that it has not been paid yet.
QString offer() {
    return Value::object({{"bit", 0},
                          {"money", REWARD_CHIPS},
                          {"exp", REWARD_EXPERIENCE},
                          {"functool", REWARD_THROWABLES}})
        .toJson();
}

Value grant(const Call& call) {
    auto& reward = call.account.state.get<TutorialReward>();
    if (reward.isGranted) {
        return QString(ALREADY_GRANTED);
    }
    reward.isGranted = true;
    call.world.changeGoods(call.account, World::Good::Prop, REWARD_THROWABLES, World::Party::House,
                           Prop::THROWABLE);
    call.world.addExperience(call.account, REWARD_EXPERIENCE);
    call.world.changeMoney(call.account, REWARD_CHIPS, World::Party::House, World::Tell::Client);
    return QString(GRANTED);
}

void keep(Keeper& keeper, TutorialReward& reward) {
    keeper("isGranted", reward.isGranted);
}

} // namespace

void addTutorial(Site& site) {
    // Paid once: a restart must not offer it again.
    site.loginFields([](World& world, Account& account, Value& record) {
        // Once its reward has been paid the tutorial is no longer offered.
        if (world.settings.offersTutorial && !account.state.get<TutorialReward>().isGranted) {
            record.set("newCourse", offer());
        }
    });
    site.operation("user/reward", grant);
}

} // namespace cardora::devserver
