/*
 * Draws a progress bar with its figures centred over it. `setProgress` only stores the numbers and
 * marks the widget's data as changed; `draw` turns them into the fill and the text, and measures
 * the widget.
 */
#include "features/tasks/rows/TaskItemProgress.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/text/TextStyleSource.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"hall-progressbar-background", 18, 4};
constexpr SlicedSkin FILL{"hall-progressbar-green-fill", 14, 4};
constexpr double PADDING = 4;
constexpr double BAR_HEIGHT = 30;
constexpr double FIGURE_SIZE = 20;

/// Whole and grouped, so that a count a little short of its target never reads as the target; the fill stays
/// hidden at 0.
QString figure(double value) {
    return Formatter::formatCount(Value(value));
}

} // namespace

TaskItemProgress::TaskItemProgress(double width) : _width(width) {}

void TaskItemProgress::initialize() {
    _bar = add<ProgressBar>(BACKGROUND, FILL);
    _bar->setPadding(paddingOf(layoutScale(PADDING), layoutScale(PADDING)));
    _bar->setSize(_width, layoutScale(BAR_HEIGHT));
    _bar->setTouchable(false);
    _label = add<Label>(QString(),
                        TextFormat::bitmap(NUMBER_FONT, layoutScale(FIGURE_SIZE)).aligned(TextAlign::Center));
    _label->setTouchable(false);
}

void TaskItemProgress::setProgress(double progress, int progressAll) {
    // A refused call leaves the last good values in place. Together with the starting total of 1
    // this keeps the division in `draw` away from zero.
    if (progressAll <= 0 || progress < 0)
        return;
    _progress = progress;
    _progressAll = progressAll;
    invalidate(Invalid::Data);
}

void TaskItemProgress::draw() {
    // Only the fill is limited: 12 of 10 fills the bar completely while the text still gives 12.
    const double value = std::clamp(_progress / _progressAll, 0.0, 1.0);
    _bar->setValue(value);
    _label->setText(figure(_progress) + " / " + figure(_progressAll));
    _label->setMaxWidth(_width);
    // The larger of bar and label sets each dimension, and both are centred in it, so a label
    // taller than the bar sticks out evenly above and below.
    const double width = std::max(_bar->width(), _label->width());
    const double height = std::max(_bar->height(), _label->height());
    _bar->setPosition(layoutCenter(0, width, _bar->width()), layoutCenter(0, height, _bar->height()));
    _label->setPosition(layoutCenter(0, width, _label->width()), layoutCenter(0, height, _label->height()));
    setMeasuredSize({width, height});
}

} // namespace cardora
