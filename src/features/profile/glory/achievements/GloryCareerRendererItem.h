#pragma once

#include "features/profile/glory/achievements/GloryRow.h"
#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class GloryDetailPanel;
class GloryItemChildrenBtn;
class ThreeSliceImage;

/// A row of four achievements on the career and record pages. A tap on one opens the row's detail panel.
class GloryCareerRendererItem : public ItemRenderer<GloryRow> {
protected:
    void initialize() override;
    void draw() override;

private:
    void onCellTouch(const Touch& touch, GloryItemChildrenBtn& cell);

    Ref<ThreeSliceImage> _background;
    std::array<Ref<GloryItemChildrenBtn>, 4> _cells;
    Ref<GloryDetailPanel> _describeSprite;
    TouchHelper _touchHelper;
};

} // namespace cardora
