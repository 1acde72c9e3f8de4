#include "ui/widgets/PokerTable.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {
constexpr auto HALF = "poker-table";
/// Keeps a seam from showing at any scale.
constexpr double OVERLAP = 2;
} // namespace

PokerTable::PokerTable() {
    const auto left = add<Image>(HALF);
    const auto right = add<Image>(HALF);
    // The picture's last column may be half covered, and would show as a line.
    right->setClipRect(right->localBounds().adjusted(0, 0, -layoutScale(OVERLAP) / 2, 0));
    right->setScaleX(-1);
    right->setX(2 * left->width() - layoutScale(OVERLAP));
}

} // namespace cardora
