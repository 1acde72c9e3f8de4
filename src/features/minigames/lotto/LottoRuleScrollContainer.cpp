/*
 * Lays out the rules as two wrapped texts in a column that scrolls vertically without a scroll
 * bar. The texts are built once, and each time the page comes onto the stage it goes back to the
 * top.
 */
#include "features/minigames/lotto/LottoRuleScrollContainer.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollContainer.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double EDGE = 16;
constexpr double TOP = 32;
constexpr double GAP = 16;

} // namespace

LottoRuleScrollContainer::LottoRuleScrollContainer(double width, double height) {
    setSize(width, height);
    addedToStage.add({this, &LottoRuleScrollContainer::resetPosition});
}

void LottoRuleScrollContainer::initialize() {
    Control::initialize();
    const double edge = layoutScale(EDGE);
    _scroller =
        add<ScrollContainer>(Layout{.gap = layoutScale(GAP), .padding = {0, layoutScale(TOP), edge, edge}});
    _scroller->setPosition(edge, 0);
    // The scroller starts one edge in from the left and reaches the right border. At a layout
    // scale of 1, a page 600 wide gives a scroller of 584 and texts of 568.
    _scroller->setSize(width() - edge, height());
    _scroller->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _scroller->setScrollBars(ScrollBars::None);
    const double textWidth = width() - 2 * edge;
    // The order of the pairs is the order on the page. The formats are held by pointer, so the
    // pairs do not copy them.
    for (const auto& [id, format] : {std::pair{"LOTTO.RULE_REWARD", &textStyles().lottoListMoneyTextFmt},
                                     std::pair{"LOTTO.RULE_TIPS", &textStyles().lottoRuleTextFmt}}) {
        const auto text = _scroller->content().add<Label>(Localization::getText(id), *format);
        text->wrapAt(textWidth);
        text->setTouchable(false);
    }
}

void LottoRuleScrollContainer::resetPosition() {
    // The page can be added to the stage before initialize has made the scroller.
    if (_scroller)
        _scroller->scrollTo({0, 0});
}

} // namespace cardora
