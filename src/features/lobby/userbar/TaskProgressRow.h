#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class ProgressBar;
struct TaskVO;

/// One line of the user bar's task area: a task's name, and its count on a bar.
class TaskProgressRow : public Sprite {
public:
    /// The caption stands in for the name until there is a task.
    TaskProgressRow(const char* captionId, const char* fillPicture);

    /// Null changes nothing.
    void show(const Ref<TaskVO>& task);
    void reset();

private:
    void showProgress(const QString& name, const TaskVO& task);
    void fitName(const QString& name);

    QString _caption;
    Ref<Label> _name;
    Ref<ProgressBar> _bar;
    Ref<Label> _count;
};

} // namespace cardora
