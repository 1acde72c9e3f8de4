/*
 * Keeps the bar's image names and stretch values in one place for its controls.
 */
#pragma once

#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"

/// The stretchable skins of the action bar.
namespace cardora::BarSkins {

inline constexpr SlicedSkin GREEN_UP{"room-operation-btn-up", 14, 4};
inline constexpr SlicedSkin GREEN_DOWN{"room-operation-btn-down", 14, 4};
// The blue pair also dresses the show-cards button, and OperationButton takes the down skin as its
// third, so a change here reaches those too.
inline constexpr SlicedSkin BLUE_UP{"room-operation-check-up", 14, 4};
inline constexpr SlicedSkin BLUE_DOWN{"room-operation-check-down", 14, 4};
inline constexpr SlicedSkin SELECTED{"room-operation-check-select", 14, 4};
inline constexpr SlicedSkin PLATE{"room-operation-tip-bg", {14, 14, 4, 36}};

} // namespace cardora::BarSkins
