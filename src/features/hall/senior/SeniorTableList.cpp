/*
 * Stacks the groups of tables in one scrolling column and answers which group stands at the top
 * edge. setGroups() replaces all views and fixes their positions, on which the queries,
 * jumpToGroup() and the content size then rely. While scrolling, showContent() tells each group
 * which part of it is in view.
 */
#include "features/hall/senior/SeniorTableList.h"

#include "features/hall/senior/AdvancedFieldSingleTableRender.h"
#include "framework/Layout.h"

namespace cardora {

namespace {

constexpr double GROUP_GAP = 20;
constexpr double TITLE_ROOM = 50;
/// Lets the last row scroll clear of the bottom edge.
constexpr double END_ROOM = 100;
constexpr int SPARE_TILES = 18;

} // namespace

SeniorTableList::SeniorTableList()
    : _pool(make<Group::TilePool>(&make<AdvancedFieldSingleTableRender>, SPARE_TILES)) {
    setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    setScrollBars(ScrollBars::None);
}

void SeniorTableList::setGroups(const std::vector<SeniorGroup>& groups) {
    for (const auto& old : std::exchange(_groups, {})) {
        old->showTablesIn({});
        old->dispose();
    }

    double top = 0;
    for (const SeniorGroup& group : groups) {
        const auto view = _groups.emplace_back(surface().add<Group>(group, _pool));
        // Only the position is rounded, not the running sum, so rounding errors do not add up down
        // the list.
        view->setY(std::round(top));
        top += view->height() + layoutScale(GROUP_GAP);
    }
    invalidate();
    validate();
}

// The gap above a group counts as that group. With the first one ending at 300 and the next
// starting at 320, position 310 gives index 1. Empty when there are no groups or the last has
// passed.
std::optional<int> SeniorTableList::currentGroup() const {
    for (int index = 0; index < std::ssize(_groups); ++index) {
        if (bottomOf(index) >= verticalScrollPosition())
            return index;
    }
    return std::nullopt;
}

// The index must exist, as it is not checked. For a group from 0 to 300 at layout scale 1, this
// holds from 0 up to but not including 250.
bool SeniorTableList::isTopEdgeWithin(int index) const {
    const double edge = verticalScrollPosition();
    return edge >= _groups[index]->y() && edge < bottomOf(index) - layoutScale(TITLE_ROOM);
}

void SeniorTableList::jumpToGroup(int index) {
    if (index >= std::ssize(_groups))
        return;

    double reach = layoutScale(END_ROOM) - actualHeight();
    for (const auto& group : _groups)
        reach += group->height();

    stopScrolling();
    // The outer bound of 0 keeps a list shorter than its view from being set to a negative
    // position.
    setVerticalScrollPosition(std::max(0.0, std::min(_groups[index]->y(), reach)));
}

QSizeF SeniorTableList::layOutContent(QSizeF view) {
    return {view.width(), _groups.empty() ? 0 : bottomOf(int(_groups.size()) - 1) + layoutScale(END_ROOM)};
}

void SeniorTableList::showContent(const QRectF& view) {
    // Each group gets the view in its own coordinates: a view starting at 500 begins at 180 for a
    // group placed at 320.
    for (const auto& group : _groups)
        group->showTablesIn(view.translated(-group->position()));
}

double SeniorTableList::bottomOf(int index) const {
    return _groups[index]->y() + _groups[index]->actualHeight();
}

} // namespace cardora
