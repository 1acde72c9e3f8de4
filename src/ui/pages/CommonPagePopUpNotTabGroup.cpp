/*
 * Trims the content width by a margin on both sides, zooms the frame in from 0.8 of its size, and
 * hangs the two content sprites on the frame once the base has built the panels.
 */
#include "ui/pages/CommonPagePopUpNotTabGroup.h"

namespace cardora {

namespace {
constexpr auto ZOOM = 0.3s;
constexpr double OPENING_SCALE = 0.8;
} // namespace

CommonPagePopUpNotTabGroup::CommonPagePopUpNotTabGroup(const QString& title, double defaultWidth,
                                                       double defaultHeight, double leftWidth)
    : PageFrame(title, defaultWidth, defaultHeight, leftWidth), RIGHT_PADDING(LEFT_PADDING) {
    // The base has already taken off the left column: a pop-up 868 wide with a column of 370 and
    // margins of 14 leaves 868 - 370 - 28 = 470.
    CONTENT_WIDTH -= LEFT_PADDING + RIGHT_PADDING;
}

void CommonPagePopUpNotTabGroup::show() {
    fadeIn(ZOOM, OPENING_SCALE);
}

void CommonPagePopUpNotTabGroup::initialize() {
    PageFrame::initialize();
    addChild(mainContent);
    leftContent = add<Sprite>();
    leftContent->setPosition(innerArea(TOP_PADDING, BOTTOM_PADDING).topLeft());
}

} // namespace cardora
