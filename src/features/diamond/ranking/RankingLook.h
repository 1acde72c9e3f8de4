#pragma once

#include "ui/SlicedSkin.h"

#include <QSizeF>

#include <array>
#include <functional>

namespace cardora {

class SteerableTabBar;
struct DiamondLook;

/// What one skin of the diamond ranking draws: the diamond's jewel blue or the golden key's lacquer.
struct RankingLook {
    QSizeF size;
    SlicedSkin panel;
    /// The panel is this much shorter than the pop-up; the band lies below it.
    double panelShortfall;
    double bandHeight;
    /// The diamonds' inner zone, in which the tabs and the list lie; none for the golden keys.
    const SlicedSkin* zone;
    /// Where the tab bar lies without a zone, and how high the list and the bar are together.
    double tabsTop;
    double listAndTabsHeight;
    const char* title;
    double titleTop;
    const char* titleLeft;
    const char* titleRight;
    /// Makes the tab bar for the pop-up's width in screen pixels.
    std::function<Ref<SteerableTabBar>(double)> makeTabs;

    const char* rowCountIcon;
    double rowCountIconScale;
    std::array<const char*, 3> podium;
    const char* otherPlace;
    SlicedSkin claimUp;
    SlicedSkin claimDown;
    const char* feedId;
    const char* feedImage;
    /// The activity pop-up's look, whose band the ranking shares.
    const DiamondLook& activity;
};

[[nodiscard]] const RankingLook& diamondRankingLook();
[[nodiscard]] const RankingLook& goldenKeyRankingLook();

} // namespace cardora
