/*
 * Fills a small pop-up from one achievement, stacks the lines that apply to it from top to bottom,
 * and centres the result over a given area of the stage. showFor drives it all: it makes sure that
 * the parts exist, sets texts and visibility, has the parts placed, and then opens the panel
 * unless it is open already. One panel can serve many achievements, so a call leaves nothing of
 * the last one showing.
 */
#include "features/profile/glory/achievements/GloryDetailPanel.h"

#include "features/profile/glory/data/GloryVO.h"
#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "ui/popups/ClearOverlay.h"
#include "util/TextFormatManager.h"

#include <array>

namespace cardora {

namespace {

constexpr double PANEL_WIDTH = 320;
// Leaves 10 on either side of the panel's width.
constexpr double TEXT_WIDTH = 300;
constexpr QSizeF BAR{280, 12};
constexpr Padding BAR_PADDING{2, 1, 2, 1};
constexpr double SPACING = 14;
constexpr SlicedSkin BACKGROUND{"glory_detail_background", {16, 16, 8, 8}};
constexpr SlicedSkin BAR_TRACK{"glory_progress_back", 6, 4};
constexpr SlicedSkin BAR_FILL{"glory_progress_up", 6, 4};

Ref<Label> addLine(Sprite& panel, const TextFormat& format) {
    const auto line = panel.add<Label>(QString(), format);
    line->wrapAt(layoutScale(TEXT_WIDTH));
    line->setTouchable(false);
    return line;
}

} // namespace

void GloryDetailPanel::showFor(const GloryVO& glory, const QRectF& over) {
    // The labels and the bar are created in initialize, so this must come before they are used.
    validate();
    _describeTitle->setText(glory.title);
    _describeLable->setText(glory.description);
    _describeProgressLabel->setVisible(glory.hasProgress);
    _describeProgressBar->setVisible(glory.hasProgress);
    _describeProgressLabel->setText(glory.progressNum);
    _describeProgressBar->setValue(glory.hasProgress ? glory.progress : 0);
    // A missing reward and an empty one are treated alike: the line is hidden and takes no room.
    const bool hasReward = glory.reward && !glory.reward->isEmpty();
    _describeRewardLabel->setVisible(hasReward);
    _describeRewardLabel->setText(glory.reward.value_or(QString()));
    // Has to follow the texts and the visibility, from which the panel's height is worked out.
    layOut(over);
    if (!isOpen())
        popUpManager().addPopUp(refTo(this), {.centered = false, .overlay = &clearOverlay});
}

void GloryDetailPanel::initialize() {
    // Added first, so that it lies under the texts and the bar.
    _describeOfGloryItemBack = BACKGROUND.addTo(*this);
    _describeTitle = addLine(*this, textStyles().gloryCareerUpTitleFmt.aligned(TextAlign::Center));
    _describeProgressLabel = addLine(*this, textStyles().gloryCareerUpDescFmt);
    _describeProgressBar = add<ProgressBar>(BAR_TRACK, BAR_FILL);
    _describeProgressBar->setRange(0, 1);
    _describeProgressBar->setPadding(layoutScale(BAR_PADDING));
    _describeProgressBar->setSize(layoutScale(BAR));
    _describeProgressBar->setTouchable(false);
    _describeLable = addLine(*this, textStyles().gloryCareerUpDescFmt);
    _describeRewardLabel = addLine(*this, textStyles().gloryCareerUpDescFmt);
}

void GloryDetailPanel::layOut(const QRectF& over) {
    const double width = layoutScale(PANEL_WIDTH);
    const double spacing = layoutScale(SPACING);
    // Where the last placed line ends. With a spacing of 14, a title 20 high is placed at 14 and
    // ends at 34, so the next visible line starts at 48.
    double bottom = 0;
    const std::array<DisplayObject*, 5> lines{_describeTitle.get(), _describeProgressLabel.get(),
                                              _describeProgressBar.get(), _describeLable.get(),
                                              _describeRewardLabel.get()};
    for (DisplayObject* line : lines) {
        if (!line->isVisible())
            continue;
        line->setPosition(layoutCenter(0, width, line->width()), bottom + spacing);
        bottom = line->bounds().bottom();
    }
    // One more spacing below the last line matches the one above the title.
    fitTo(*_describeOfGloryItemBack, QRectF(0, 0, width, bottom + spacing));
    setSize(width, bottom + spacing);
    setPosition(layoutCenter(over.left(), over.width(), width),
                layoutCenter(over.top(), over.height(), bottom + spacing));
}

} // namespace cardora
