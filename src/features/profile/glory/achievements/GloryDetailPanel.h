#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Label;
class NineSliceImage;
class ProgressBar;
struct GloryVO;

/// What a tap on an achievement tells of it: its name, its progress, what earns it and its reward. It dims
/// nothing, and a tap anywhere else or the back key closes it.
class GloryDetailPanel : public PopUp {
public:
    /// Fills the panel from the achievement and opens it centred over that area of the stage.
    void showFor(const GloryVO& glory, const QRectF& over);

protected:
    void initialize() override;

private:
    void layOut(const QRectF& over);

    Ref<NineSliceImage> _describeOfGloryItemBack;
    Ref<Label> _describeTitle;
    Ref<Label> _describeProgressLabel;
    Ref<ProgressBar> _describeProgressBar;
    Ref<Label> _describeLable;
    Ref<Label> _describeRewardLabel;
};

} // namespace cardora
