/*
 * Builds a page with a column of tab groups whose rows form a single toggle group, and moves one
 * marker to the selected row. The starting tab is kept as an index, applied when the page is built
 * and again whenever it comes onto the stage. Changes of the selection are listened for only while
 * it is there.
 */
#include "ui/pages/CommonPagePopUp.h"

#include "framework/Layout.h"
#include "platform/widgets/ToggleButton.h"
#include "ui/Skins.h"
#include "ui/pages/PageTabGroup.h"

namespace cardora {

namespace {
constexpr double TAB_COLUMN_WIDTH = 230;
constexpr double FIRST_GROUP_GAP = 2;
/// The marker reaches out of its row on both sides.
constexpr double MARKER_LEFT = -6;
constexpr double MARKER_EXTRA_WIDTH = 16;
constexpr auto FADE = 0.2s;
} // namespace

CommonPagePopUp::CommonPagePopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV,
                                 double defaultWidth, double defaultHeight)
    : PageFrame(title, defaultWidth, defaultHeight, TAB_COLUMN_WIDTH), LEFT_TOP_PADDING(TOP_PADDING),
      _tabGroupData(std::move(tabGroupDataV)) {}

void CommonPagePopUp::show() {
    fadeIn(FADE, scaleX(), Ease::CubicOut);
}

void CommonPagePopUp::setCurrentTab(int tab) {
    // Tabs are numbered across the groups: with groups of 3 and 2 titles, 3 is the first row of
    // the second group, and 5 or -1 falls back to 0.
    _currentTab = tab >= 0 && tab < tabGroupNum() ? tab : 0;
}

int CommonPagePopUp::tabGroupNum() const {
    int tabs = 0;
    for (const auto& group : _tabGroupData)
        tabs += int(group.itemTitle.size());
    return tabs;
}

void CommonPagePopUp::initialize() {
    PageFrame::initialize();
    for (const auto& data : _tabGroupData) {
        // Rows join in the order of the groups, which makes the toggle group's index equal to the
        // tab number.
        for (const auto& row : _tabGroups.emplace_back(add<PageTabGroup>(data, TAB_GROUP_WIDTH))->checkV())
            toggleGroup.add(row);
    }
    // It reaches past its row, and a touch there must not choose the tab.
    _vernierIcon = Skins::vernierIconTexture.image();
    _vernierIcon->setTouchable(false);
    _vernierIcon->setX(layoutScale(MARKER_LEFT));
    _vernierIcon->setWidth(TAB_GROUP_WIDTH + layoutScale(MARKER_EXTRA_WIDTH));
    toggleGroup.setSelectedIndex(_currentTab);
    // Nothing listens for the selection yet, so the marker is placed by hand.
    moveMarker();
    addChild(mainContent);
}

void CommonPagePopUp::draw() {
    double top = LEFT_TOP_PADDING + layoutScale(FIRST_GROUP_GAP);
    for (const auto& group : _tabGroups) {
        group->setY(top);
        top += group->height();
    }
}

void CommonPagePopUp::onAddedToStage() {
    // Attached before the selection is set, so that a change made by the next line moves the
    // marker too.
    toggleGroup.changed.add({this, &CommonPagePopUp::onToggleGroup});
    toggleGroup.setSelectedIndex(_currentTab);
}

void CommonPagePopUp::onRemovedFromStage() {
    toggleGroup.changed.remove({this, &CommonPagePopUp::onToggleGroup});
}

void CommonPagePopUp::onToggleGroup() {
    moveMarker();
}

void CommonPagePopUp::moveMarker() {
    // Index 0 puts the marker behind the row's other children. Without a selected row it stays
    // where it was.
    if (const auto row = refCast<ToggleButton>(toggleGroup.selectedItem()))
        row->addChildAt(_vernierIcon, 0);
}

} // namespace cardora
