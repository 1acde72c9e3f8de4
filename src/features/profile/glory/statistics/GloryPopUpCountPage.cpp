/*
 * Lays out the scope tabs above a scrolling list of statistics groups and keeps the list in step
 * with the model. A tab change only sends a command with the scope's index; the answer comes back
 * through the watched model entry. That entry holds either a text to show in place of the list or
 * the groups, where an empty vector stands for a reply still awaited.
 */
#include "features/profile/glory/statistics/GloryPopUpCountPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/profile/glory/statistics/GloryCountListItemRenderer.h"
#include "features/profile/glory/statistics/StatisticsGroup.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "ui/hints/PageHint.h"
#include "ui/tabs/NewCommonTabBar.h"

namespace cardora {

namespace {

// Only the first five of the localized tab names are used; any further ones are cut off.
constexpr int SCOPE_TABS = 5;
constexpr double LIST_GAP = 12;
constexpr double BELOW_LAST = 12;

} // namespace

GloryPopUpCountPage::GloryPopUpCountPage(double w, double h) : _mWidth(w), _mHeight(h) {
    setSize(w, h);
}

void GloryPopUpCountPage::initialize() {
    _topTabGroup = add<NewCommonTabBar>(
        Localization::getStringArray("GLORY.GLORY_COUNT_PAGE_TOP_ITEM").mid(0, SCOPE_TABS), _mWidth);
    _topTabGroup->addEventListener(TabBar::TAB_CHANGE,
                                   {this, [](int scope) {
                                        context().dispatchEventWith(
                                            CommandEventNames::GLORY_COUNT_PAGE_TOPTAB_CHANGE, scope);
                                    }});

    // The list takes the height that the tab bar leaves, so the bar has to be made before this is
    // worked out.
    const double top = _topTabGroup->height() + layoutScale(LIST_GAP);
    _userCountList = add<List<Ref<StatisticsGroup>>>(rowsOf<GloryCountListItemRenderer>);
    _userCountList->setPosition(0, top);
    _userCountList->setSize(_mWidth, _mHeight - top);
    _userCountList->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _userCountList->setScrollBars(ScrollBars::None);
    // Groups have two or five lines, so each row's height comes from the size it measures for
    // itself.
    _userCountList->setVariableItemSize(true);
    _userCountList->setLayout(Layout{.padding = {0, 0, 0, layoutScale(BELOW_LAST)}});
    // Takes the list's bounds, so it must follow the setting of position and size.
    _shades.addTo(*this, _userCountList->bounds());
    _hint = add<PageHint>();
    // Bound last, because showGroups() uses the list and the hint and both must exist by then.
    bindDataWatcher();
}

void GloryPopUpCountPage::bindDataWatcher() {
    model().watchData(ModelKeys::USER_STAT_INFO_DISPLAYING, {this, &GloryPopUpCountPage::showGroups});
}

// Switches between three states: a message, waiting, and filled rows. Each one undoes what the
// others left on the list, so rows, hint and waiting sign do not overlap.
void GloryPopUpCountPage::showGroups(const std::variant<std::vector<Ref<StatisticsGroup>>, QString>& groups) {
    if (const auto* text = std::get_if<QString>(&groups)) {
        // An empty text changes nothing, so whatever was on show stays.
        if (!text->isEmpty()) {
            JuhuaAndHintManager::showHint(*_userCountList, *text, false);
            _userCountList->clear();
            // The manager's hint draws nothing, so the page says it itself.
            _hint->sayOver(_userCountList->bounds(), *text);
        }
        return;
    }
    const auto& shown = std::get<std::vector<Ref<StatisticsGroup>>>(groups);
    // No groups yet: the old rows go at once, so that the figures of the former scope are not
    // taken for those of the new one.
    if (shown.empty()) {
        _userCountList->clear();
        _hint->waitOver(_userCountList->bounds());
        return JuhuaAndHintManager::showJuhua(*_userCountList);
    }
    // Both the page's own hint and the manager's sign may be up from an earlier state, and each
    // has to be removed separately.
    _hint->clear();
    JuhuaAndHintManager::clear(*_userCountList);
    // The groups are the same records, filled again for each scope, so the rows redraw from their contents.
    _userCountList->setItems(shown);
    _userCountList->refresh();
}

} // namespace cardora
