#pragma once

#include "platform/widgets/Widget.h"

namespace cardora {

class Label;
class ProgressBar;

/// The bar of a task under way, with its figure of progress and target.
class TaskItemProgress : public Widget {
public:
    /// The bar's width, in screen pixels.
    explicit TaskItemProgress(double width);

    /// Ignored for a total of 0 or less or a negative progress.
    void setProgress(double progress, int progressAll);

protected:
    void initialize() override;
    void draw() override;

private:
    double _width;
    double _progress = 0;
    int _progressAll = 1;
    Ref<ProgressBar> _bar;
    Ref<Label> _label;
};

} // namespace cardora
