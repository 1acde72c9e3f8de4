/*
 * Stacks tab rows from the top down, below a heading if the group has a title, and sizes the group
 * to fit them. The constructor keeps a running `top` that each `addRow` advances by the height of
 * the row it made. The toggle buttons are collected in the order of the titles, so an index into
 * `checkV` is also an index into `itemTitle`.
 */
#include "ui/pages/PageTabGroup.h"

#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/ToggleButton.h"
#include "ui/SlicedSkin.h"
#include "ui/pages/DecoratedTitle.h"
#include "ui/pages/PageTabGroupData.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
constexpr SlicedSkin ITEM_BACKGROUND{"page-pop-up-tab-bg", 2, 4};
constexpr double ROW_LEFT = 4;
constexpr double HEADER_HEIGHT = 48;
constexpr double DECORATION_GAP = 4;
} // namespace

PageTabGroup::PageTabGroup(const PageTabGroupData& data, double tabWidth) {
    double top = 0;
    if (!data.title.isEmpty()) {
        top = layoutScale(HEADER_HEIGHT);
        const auto heading = add<DecoratedTitle>(data.title, textStyles().pagePopUpTabGroupTitleTF,
                                                 "page-pop-up-tab-group-decoration", DECORATION_GAP);
        placeIn(*heading, {0, 0, tabWidth, top});
    }
    for (const QString& title : data.itemTitle)
        top += addRow(title, top, tabWidth);
    // After the last row `top` is the whole height: a heading of 48 and two rows of 40 give 128. A
    // group without rows takes no room, even if it has a heading.
    setSize(_checkV.empty() ? QSizeF(0, 0) : QSizeF(tabWidth, top));
}

double PageTabGroup::addRow(const QString& title, double top, double width) {
    // The background goes in before the button so that it lies beneath it, and its skin sets the
    // height of the row.
    const auto background = ITEM_BACKGROUND.addTo(*this);
    background->setPosition(layoutScale(ROW_LEFT), top);
    background->setWidth(width);

    const auto row = _checkV.emplace_back(add<ToggleButton>());
    row->setSkin(ButtonState::Down, "page-pop-up-tab-down");
    row->setLabel(title, textStyles().pagePopUpTabGroupDisableTF);
    row->triggered.add(&SoundManager::playButtonClickSound);
    // The button takes the background's bounds, so this has to follow the background's placing and
    // widening.
    fitTo(*row, background->bounds());
    return background->height();
}

} // namespace cardora
