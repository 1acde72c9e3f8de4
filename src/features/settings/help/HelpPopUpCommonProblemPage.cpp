/*
 * Shows questions from the localized help text in one list whose rows unfold. readContent() turns
 * each page of the text into a category, and a change of tab only swaps the list's items for those
 * of another category. The tab names come from a separate text, and the two are matched by
 * position alone.
 */
#include "features/settings/help/HelpPopUpCommonProblemPage.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "ui/widgets/ListShades.h"

namespace cardora {

namespace {

constexpr double TAB_BAR_HEIGHT = 54;
constexpr double GAP = 14;
constexpr double LIST_PADDING = 14;
constexpr double ROW_GAP = 10;

} // namespace

HelpPopUpCommonProblemPage::HelpPopUpCommonProblemPage(double width, double height) : _size(width, height) {
    setSize(_size);
}

void HelpPopUpCommonProblemPage::initialize() {
    _tabBar = add<NewCommonTabBar>(Localization::getStringArray("SETTING.HELP_PAGE_COMMON_PROBLEM_ITEM"),
                                   _size.width(), TAB_BAR_HEIGHT);
    _tabBar->addEventListener(TabBar::TAB_CHANGE, {this, &HelpPopUpCommonProblemPage::onTabChange});

    _list = add<List<ProblemItem>>(rowsOf<ProblemListRender>);
    _list->setLayout({.gap = layoutScale(ROW_GAP),
                      .padding = {0, layoutScale(LIST_PADDING), 0, layoutScale(LIST_PADDING)},
                      .horizontalAlign = Align::Stretch});
    // Rows differ in height, by the length of their text and by whether they are unfolded.
    _list->setVariableItemSize(true);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::None);
    const double top = layoutScale(TAB_BAR_HEIGHT + GAP);
    fitTo(*_list, {0, top, _size.width(), _size.height() - top});

    _shades = addListShades(*this, {0, top, _size.width(), _size.height() - top});
    readContent();
    // The first category is set here directly, without waiting for a tab change; with no pages in
    // the text the list stays empty.
    if (!_categories.empty())
        _list->setItems(_categories.front());
}

void HelpPopUpCommonProblemPage::draw() {
    showListShades(_shades, true);
}

void HelpPopUpCommonProblemPage::readContent() {
    for (const Xml& page : Localization::getXml("SETTING.HELP_PAGE_PROBLEM_CONTENT").children("page")) {
        auto& questions = _categories.emplace_back();
        for (const Xml& section : page.children("section"))
            questions.push_back({section.child("title").text(), section.child("content").text()});
    }
}

void HelpPopUpCommonProblemPage::onTabChange(int index) {
    _list->stopScrolling();
    // A tab without a page shows an empty list: with 4 tab names and 3 pages, index 3 fails the
    // test against size 3.
    _list->setItems(index >= 0 && index < std::ssize(_categories) ? _categories[index]
                                                                  : std::vector<ProblemItem>{});
}

} // namespace cardora
