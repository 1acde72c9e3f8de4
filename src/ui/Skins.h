/*
 * Pairs picture names with the region of each that stretches, as compile-time constants that cost
 * no image until used. Four numbers in braces are the left, top, width and height of a nine-slice
 * centre; two bare numbers are the cap and middle widths of a three-slice. The numbers belong to
 * the artwork, so a picture that is redrawn at other proportions needs new ones here.
 */
#pragma once

#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"

namespace cardora {

/// The stretchable skins that pop-ups, banners and buttons share.
namespace Skins {

// Frames
inline constexpr SlicedSkin backgroundBackScale9Textures{"common-pop-up-background-back", {10, 14, 4, 20}};
// Columns 6 to 10 and rows 6 to 10 stretch; the corners around them keep their shape.
inline constexpr SlicedSkin backgroundUpScale9Textures{"common-pop-up-background-up", {6, 6, 4, 4}};
inline constexpr SlicedSkin popPanelBg{"popPanelBg", {90, 90, 20, 20}};
inline constexpr SlicedSkin topTipBackground{"top-tip-background", {16, 16, 8, 8}};

// Page frames, and the rows of the lists in them
inline constexpr SlicedSkin backgroungBackTexture{"common-pop-up-background-back", {10, 12, 4, 24}};
inline constexpr SlicedSkin backgroundUpTexture{"common-pop-up-background-up-dark", {6, 6, 4, 4}};
// A copy of the constant above, which must therefore be declared before it; a change there changes
// this skin too.
inline constexpr SlicedSkin leftBgTexture = backgroundUpScale9Textures;
inline constexpr SlicedSkin vernierIconTexture{"page-pop-up-tab-group-vernier", 10, 16};
// Rows 12 to 72 stretch, so only the top 12 and what lies below row 72 keep their height.
inline constexpr SlicedSkin itemBgTexture{"common_ranking_list_background", {12, 12, 3, 60}};
inline constexpr SlicedSkin itemBgDownTexture{"store_buy_button_dark", {8, 10, 4, 4}};

// Tab bars
inline constexpr SlicedSkin tabBarBackground{"common-tab-bar-background", {10, 10, 2, 2}};
inline constexpr SlicedSkin tabBarSelector{"common-tab-bar-selector-background", {12, 12, 4, 29}};

// Buttons that stretch in width
inline constexpr SlicedSkin greenUpScale3Textures{"common-green-btn-up", 10, 2};
// An up and down pair shares its numbers, so the caps do not jump when the button is pressed.
inline constexpr SlicedSkin greenDownScale3Textures{"common-green-btn-down", 10, 2};
inline constexpr SlicedSkin greyUpScale3Textures{"common-grey-btn-up", 10, 2};
inline constexpr SlicedSkin greyDownScale3Textures{"common-grey-btn-down", 10, 2};
inline constexpr SlicedSkin blueUpScale3Textures{"common-blue-btn-up", 10, 2};
inline constexpr SlicedSkin blueDownScale3Textures{"common-blue-btn-down", 10, 2};
inline constexpr SlicedSkin orangeUpScale3Textures{"common-orange-btn-up", 10, 2};
inline constexpr SlicedSkin orangeDownScale3Textures{"common-orange-btn-down", 10, 2};
// The left cap is 20 wide and the middle runs from 20 to 250; what remains is the right cap.
inline constexpr SlicedSkin yellowBtnBig{"yellowBtnBig", 20, 230};
inline constexpr SlicedSkin blueBtnBig{"blueBtnBig", 20, 230};

// Buttons and fields that stretch both ways
inline constexpr SlicedSkin greenUpScale9Textures{"common-green-btn-up", {10, 20, 2, 4}};
// The same picture as the three-slice skin, with the same stretching columns, 10 to 12, but with
// rows 20 to 24 stretching as well.
inline constexpr SlicedSkin greenDownScale9Textures{"common-green-btn-down", {10, 20, 2, 4}};
inline constexpr SlicedSkin blueUpScale9Textures{"common-blue-btn-up", {10, 20, 2, 4}};
inline constexpr SlicedSkin blueDownScale9Textures{"common-blue-btn-down", {10, 20, 2, 4}};
inline constexpr SlicedSkin orangeUpScale9Textures{"common-orange-btn-up", {10, 20, 2, 4}};
inline constexpr SlicedSkin orangeDownScale9Textures{"common-orange-btn-down", {10, 20, 2, 4}};
inline constexpr SlicedSkin disabledScale9Textures{"common-btn-disabled", {8, 20, 4, 4}};
inline constexpr SlicedSkin inputScale9Textures{"common-input-bg", {6, 6, 4, 4}};

} // namespace Skins

} // namespace cardora
