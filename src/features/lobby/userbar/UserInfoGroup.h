#pragma once

#include "domain/Lists.h"
#include "platform/widgets/Control.h"

namespace cardora {

class HeadImageFrame;
class Label;
class ProgressBar;
class TaskProgressRow;
class Value;
struct ChipsChange;
struct TaskVO;

/// The bar along the main page's bottom edge: the player's photo, nick, chips and level, and two daily tasks.
class UserInfoGroup : public Control {
public:
    /// Dispatched on the bar with the new state of the photo's toggle.
    static constexpr Event<bool> CHANGE{"change"};
    /// The bar's plate, which spans the page.
    static constexpr char PLATE_PICTURE[] = "main-user-bg";

protected:
    void initialize() override;

private:
    void addPhoto();
    void addLevel();
    void addNickAndChips();
    void addTaskArea();
    void watchUser();

    void showPhoto(const Value& picture);
    void showNick(const Value& nick);
    void showChips(const Value& money);
    void showExperience(const Value& experience);
    void showLevel(const Value& level);
    void showNearestTask(const RecordList<TaskVO>& tasks);
    void onChipsCredited(const ChipsChange& change);

    Ref<HeadImageFrame> _photo;
    Ref<Label> _level;
    Ref<ProgressBar> _experience;
    Ref<Label> _nick;
    Ref<Label> _chips;
    Ref<TaskProgressRow> _nearestTask;
};

} // namespace cardora
