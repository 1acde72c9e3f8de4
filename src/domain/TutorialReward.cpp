/*
 * Reports the reward as due only while the parsed "newCourse" has "bit" at zero and the model
 * holds no received mark.
 */
#include "domain/TutorialReward.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"

namespace cardora {

bool isTutorialRewardDue() {
    const Value course = Value::parse(userField("newCourse").toString());
    return course["bit"].number() == 0.0 && !model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD);
}

} // namespace cardora
