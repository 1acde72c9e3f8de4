/*
 * Runs a table of layouts over fixed item sizes and compares the place of the last item and the
 * size of the whole, which together depend on each gap, padding and line break before them.
 */
#include "platform/widgets/Layout.h"

#include <gtest/gtest.h>

namespace cardora {

TEST(LayoutTest, PlacesItems) {
    const std::vector<QSizeF> mixed{{40, 10}, {20, 30}};
    const std::vector<QSizeF> tiles(5, {30, 20});
    // In the centred column the second item lies at x = (100 - 20) / 2 = 40 and y = 10 + 5 = 15,
    // and the size may exceed the view. Padding runs left, top, right, bottom: the stretched width
    // is 100 - 1 - 3 = 96. The last page holds one tile, yet it starts at 70 + 5, where a full
    // page of two 30 wide columns would, rather than being centred alone.
    const struct {
        const char* name;
        Layout layout;
        std::vector<QSizeF> items;
        QSizeF view;
        QRectF last;
        QSizeF size;
    } cases[] = {
        {"centred column",
         {.gap = 5, .horizontalAlign = Align::Center},
         mixed,
         {100, 20},
         {40, 15, 20, 30},
         {40, 45}},
        {"stretched column",
         {.padding = {1, 2, 3, 4}, .horizontalAlign = Align::Stretch},
         mixed,
         {100, 0},
         {1, 12, 96, 30},
         {100, 46}},
        {"row at the end",
         {.flow = Flow::Horizontal, .gap = 5, .padding = {1, 2, 3, 4}, .horizontalAlign = Align::End},
         mixed,
         {100, 50},
         {77, 2, 20, 30},
         {69, 36}},
        {"rows",
         {.flow = Flow::TiledRows, .gap = 5, .lineGap = 8},
         tiles,
         {100, 30},
         {35, 28, 30, 20},
         {100, 48}},
        {"columns", {.flow = Flow::TiledColumns, .gap = 5}, tiles, {50, 45}, {70, 0, 30, 20}, {100, 45}},
        {"pages",
         {.flow = Flow::TiledColumns, .horizontalAlign = Align::Center, .paged = true},
         tiles,
         {70, 45},
         {75, 0, 30, 20},
         {140, 45}},
    };
    for (const auto& each : cases) {
        const Arrangement arrangement = each.layout.arrange(each.items, each.view);
        EXPECT_EQ(arrangement.places.back(), each.last) << each.name;
        EXPECT_EQ(arrangement.size, each.size) << each.name;
        // No items must give no places, whatever the flow.
        EXPECT_TRUE(each.layout.arrange({}, each.view).places.empty()) << each.name;
    }
}

} // namespace cardora
