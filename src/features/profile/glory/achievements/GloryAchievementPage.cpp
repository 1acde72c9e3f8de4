/*
 * Shows one group of the achievement list that the model holds, cut into rows of four. The page
 * watches the model's list and tells three cases apart: a text is an error and replaces the rows,
 * a list without this page's group means that loading goes on, and otherwise the rows are set and
 * the hint goes away.
 */
#include "features/profile/glory/achievements/GloryAchievementPage.h"

#include "domain/ModelKeys.h"
#include "features/profile/glory/achievements/GloryCareerRendererItem.h"
#include "features/profile/glory/data/GloryGroup.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/hints/PageHint.h"

namespace cardora {

namespace {

constexpr double ROW_GAP = 10;
constexpr double END_GAP = 4;

std::vector<GloryRow> inFours(const RecordList<GloryVO>& achievements) {
    // Rounds up, so that 5 achievements make (5 + 3) / 4 = 2 rows. The fifth, at index 4, goes to
    // row 1, cell 0, and the three cells after it stay empty.
    std::vector<GloryRow> rows((achievements.size() + 3) / 4);
    for (std::size_t i = 0; i < achievements.size(); ++i)
        rows[i / 4][i % 4] = achievements[i];
    return rows;
}

} // namespace

GloryAchievementPage::GloryAchievementPage(double width, double height, int group) : _group(group) {
    setSize(width, height);
}

void GloryAchievementPage::initialize() {
    _list = add<List<GloryRow>>(rowsOf<GloryCareerRendererItem>);
    _list->setSize(actualSize());
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::None);
    _list->setVariableItemSize(true);
    _list->setLayout(
        Layout{.gap = layoutScale(ROW_GAP), .padding = {0, layoutScale(END_GAP), 0, layoutScale(END_GAP)}});
    // Added after the list, so that the shades lie over its rows.
    _shades.addTo(*this, QRectF(QPointF(), actualSize()));
    _hint = add<PageHint>();
    // Comes last, because showGroups uses the list and the hint.
    bindModelWatcher();
}

void GloryAchievementPage::bindModelWatcher() {
    model().watchData(ModelKeys::USER_GLORY_LIST, {this, &GloryAchievementPage::showGroups});
}

// The hint and spinner calls draw nothing, so the page also says itself that it loads or why it is empty.
void GloryAchievementPage::showGroups(const std::variant<std::vector<Ref<GloryGroup>>, QString>& list) {
    if (const auto* text = std::get_if<QString>(&list)) {
        // An empty text changes nothing on the page.
        if (!text->isEmpty()) {
            _list->clear();
            _hint->sayOver(_list->bounds(), *text);
        }
        return;
    }
    const auto& groups = std::get<std::vector<Ref<GloryGroup>>>(list);
    // The records page, with group 1, needs at least two groups to get past this.
    if (groups.size() <= std::size_t(_group)) {
        _list->clear();
        _hint->waitOver(_list->bounds());
        return JuhuaAndHintManager::showJuhua(*_list);
    }
    _list->setItems(inFours(groups[_group]->children));
    _hint->clear();
    JuhuaAndHintManager::clear(*_list);
}

} // namespace cardora
