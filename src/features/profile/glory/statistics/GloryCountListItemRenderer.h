#pragma once

#include "platform/widgets/ItemRenderer.h"

#include <vector>

namespace cardora {

class Label;
class NineSliceImage;
struct StatisticsGroup;

/// One group of the statistics: its heading over a box of lines, each a name, a count and a share.
class GloryCountListItemRenderer : public ItemRenderer<Ref<StatisticsGroup>> {
protected:
    void initialize() override;
    void draw() override;

private:
    void makeLines(const StatisticsGroup& group);

    Ref<Label> _listTitle;
    Ref<NineSliceImage> _background;
    std::vector<Ref<Label>> _countNameVct;
    std::vector<Ref<Label>> _countNumVct;
    std::vector<Ref<Label>> _countPercentageVct;
    const StatisticsGroup* _shownGroup = nullptr;
};

} // namespace cardora
