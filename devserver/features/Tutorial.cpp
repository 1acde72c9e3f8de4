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
    bool isGranted = false;
};

/// The reward on offer, as a JSON text; `bit` tells whether it has been paid.
QString offerOf(bool isGranted) {
    return Value::object({{"bit", isGranted ? 1 : 0},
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
    call.account.props[Prop::THROWABLE] += REWARD_THROWABLES;
    call.world.addExperience(call.account, REWARD_EXPERIENCE);
    // The house pays it, so that no chip comes from nowhere.
    call.world.takings -= REWARD_CHIPS;
    call.world.changeMoney(call.account, REWARD_CHIPS);
    return QString(GRANTED);
}

} // namespace

void addTutorial(Site& site) {
    site.loginFields([](World& world, Account& account, Value& record) {
        if (world.settings.offersTutorial) {
            record.set("newCourse", offerOf(account.state.get<TutorialReward>().isGranted));
        }
    });
    site.operation("user/reward", grant);
}

} // namespace cardora::devserver
