/*
 * Fills a task from the server's object and ranks tasks by status, leaving the progress fields
 * untouched.
 */
#include "domain/activity/TaskVO.h"

#include "platform/core/Value.h"

namespace cardora {

namespace {

int listOrder(TaskVO::Status status) {
    switch (status) {
    case TaskVO::STATUS_CAN_REWARD: return -1;
    case TaskVO::STATUS_FINISHED: return 1;
    default: return 0;
    }
}

} // namespace

bool TaskVO::compareStatus(const TaskVO& a, const TaskVO& b) {
    // A finished task (1) against a claimable one (-1) gives true, so the finished one goes later;
    // equal ranks give false both ways.
    return listOrder(a.status) > listOrder(b.status);
}

void TaskVO::parse(const Value& task) {
    id = task["id"].toInt();
    name = task["name"].toString();
    describe = task["desc"].toString();
    reward = task["rewardDesc"].toString();
    target = task["target"].toInt();

    // These keep their values where the object leaves them out.
    status = Status(task["status"].toInt(status));
    special = task["special"].toInt(special) != 0;
    iconUrl = task["url"].toString(iconUrl);
    post = task["post"].toString(post);
    // Read after "status" so that it wins: status 2 with "canGet" 0 ends as STATUS_UNDER_WAY.
    if (task.has("canGet")) {
        canGet = task["canGet"].isOne();
        status = canGet ? STATUS_CAN_REWARD : STATUS_UNDER_WAY;
    }
}

} // namespace cardora
