#pragma once

#include <QString>

#include <cmath>
#include <limits>

namespace cardora {

class Value;

/// One daily task: what the server says of it, and the progress that the client counts. The reporter, the
/// model's lists and the rows share one record.
struct TaskVO {
    enum Status : int { STATUS_UNDER_WAY = 0, STATUS_CAN_REWARD = 1, STATUS_FINISHED = 2 };

    /// Whether `a` comes after `b` in a list: claimable tasks stand first, claimed ones last.
    [[nodiscard]] static bool compareStatus(const TaskVO& a, const TaskVO& b);

    /// Takes the server's side of the task. The progress and the level mark are the reporter's.
    void parse(const Value& task);
    /// Whether the count has been set: the reporter leaves it unset until it knows one.
    [[nodiscard]] bool hasProgress() const { return !std::isnan(progress); }
    /// The progress as a share of the target; 0 without a target or a count.
    [[nodiscard]] double ratio() const { return target > 0 && hasProgress() ? progress / target : 0; }

    int id = 0;
    QString name;
    QString describe;
    QString reward;
    double progress = std::numeric_limits<double>::quiet_NaN();
    int target = 0;
    Status status = STATUS_UNDER_WAY;
    /// The day's special task, whose reward is doubled.
    bool special = false;
    /// The icon's file name; the id serves where it is empty.
    QString iconUrl;
    /// The reporter's count, which may run past the target.
    double totalProgress = std::numeric_limits<double>::quiet_NaN();
    bool canGet = false;
    /// Another operation that claims the reward, as "mod_act".
    QString post;
    bool isLevelTask = false;
};

} // namespace cardora
