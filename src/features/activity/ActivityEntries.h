#pragma once

#include "domain/Lists.h"
#include "domain/activity/ActivityVO.h"
#include "platform/core/Owner.h"

namespace cardora {

class TaskIcon;
class WheelIcon;
struct LotteryTicketIcon;
struct RewardCodeIcon;
struct SignIcon;

/// The five fixed activities behind the main page's activity tiles, with their icons, made at first use and
/// kept for the run, and the action of each.
class ActivityEntries : public Owner {
public:
    ActivityEntries();

    [[nodiscard]] const Ref<ActivityVO>& entry(ActivityVO::Id id) const;
    /// The tiles of the main page: the wheel, the scratch ticket and the reward code as the login reply's
    /// `freeChipList` allows, then the sign-in.
    [[nodiscard]] RecordList<ActivityVO> mainPageList() const;

    /// What the icons are while they have not been made.
    [[nodiscard]] const Ref<WheelIcon>& wheelIcon() const { return _wheelIcon; }
    [[nodiscard]] const Ref<TaskIcon>& taskIcon() const { return _taskIcon; }
    /// Makes the wheel's icon if need be.
    Ref<WheelIcon> makeWheelIcon();
    /// Empties the lucky wheel's list of prizes, if this login has opened it.
    void clearWheelHistory();

private:
    void addEntry(ActivityVO::Id id, const char* titleId, std::function<Ref<DisplayObject>()> iconFactory,
                  Callback<bool> action);

    void showWheel();
    void onWheelComplete();
    void showLotteryTicket();
    void showTasks();
    void showRewardCode();

    std::vector<Ref<ActivityVO>> _entries;
    Ref<WheelIcon> _wheelIcon;
    Ref<TaskIcon> _taskIcon;
    Ref<LotteryTicketIcon> _lotteryTicketIcon;
    Ref<RewardCodeIcon> _rewardCodeIcon;
    Ref<SignIcon> _signIcon;
};

} // namespace cardora
