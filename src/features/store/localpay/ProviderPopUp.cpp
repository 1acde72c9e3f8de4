/*
 * Shows a row of choice boxes, one for each name, with a confirm button under it. Names passed to
 * show() before the widgets exist wait in _pending, and initialize() turns them into boxes; later
 * lists rebuild the row at once. Confirming runs the caller's callback and then closes the pop-up,
 * and the caller reads the choice through groupIndex().
 */
#include "features/store/localpay/ProviderPopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Stage.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/buttons/VXButton.h"
#include "ui/inputs/SlotCheck.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double DEFAULT_WIDTH = 540;
constexpr double ROW_SPARE = 20;
constexpr double ROW_HEIGHT = 80;
constexpr double ROW_LIFT = 50;
constexpr double BOX_WIDTH = 120;
constexpr double BOX_GAP = 40;
constexpr double BUTTON_SPARE = 54;
constexpr double BUTTON_HEIGHT = 74;
constexpr double BUTTON_DROP = 20;

// The base class is given design pixels, so a size in screen pixels is divided by the scale: where
// layoutScale(1.0) is 2, a width of 1080 becomes 540. Zero or a negative width takes the default.
double designWidth(double width) {
    return width > 0 ? width / layoutScale(1.0) : DEFAULT_WIDTH;
}

double designHeight(double height) {
    return (height > 0 ? height : stage().stageHeight() / 2) / layoutScale(1.0);
}

} // namespace

ProviderPopUp::ProviderPopUp(Callback<> confirmed, double width, double height)
    : NewDefaultPopUp(designWidth(width), designHeight(height)), _confirmed(std::move(confirmed)) {}

void ProviderPopUp::initialize() {
    NewDefaultPopUp::initialize();
    _row = add<ScrollContainer>(Layout{.flow = Flow::Horizontal,
                                       .gap = layoutScale(BOX_GAP),
                                       .horizontalAlign = Align::Center,
                                       .verticalAlign = Align::Center});
    _row->setScrollPolicy(ScrollPolicy::On, ScrollPolicy::Off);
    _row->setScrollBars(ScrollBars::None);
    _row->setSize(POPUP_WIDTH - layoutScale(ROW_SPARE), layoutScale(ROW_HEIGHT));
    _row->setPosition((POPUP_WIDTH - _row->width()) / 2, POPUP_HEIGHT / 2.0 - layoutScale(ROW_LIFT));

    const auto button = VXButton::withText(Localization::getText("COMMON.CONFIRM"),
                                           textStyles().smallLightTextFormat, Skin("yellowBtnBig"));
    addChild(button);
    button->setSize(POPUP_WIDTH / 2.0 - layoutScale(BUTTON_SPARE), layoutScale(BUTTON_HEIGHT));
    button->setPosition((POPUP_WIDTH - button->width()) / 2,
                        POPUP_HEIGHT - layoutScale(BUTTON_DROP) - button->height());
    button->triggered.add({this, &ProviderPopUp::confirm});
    // This comes last because rebuild() fills _row, which must exist by then. The exchange also
    // empties _pending, so the names are used once.
    if (!_pending.isEmpty())
        rebuild(std::exchange(_pending, {}));
}

// An empty list leaves the boxes and the selection of the last showing as they are.
void ProviderPopUp::show(const QStringList& names) {
    if (!names.isEmpty()) {
        if (isInitialized())
            rebuild(names);
        else
            _pending = names;
    }
    open();
}

// The group is made anew along with the boxes, so that indices count from 0 in the new list and no
// removed box stays in the group.
void ProviderPopUp::rebuild(const QStringList& names) {
    _group.emplace(ToggleGroup::Selection::Required);
    _row->content().removeChildren();
    for (const QString& name : names) {
        const auto box = _row->content().add<SlotCheck>(name, textStyles().smallLightTextFormat,
                                                        textStyles().smallLightTextFormat);
        // As wide as the name needs, and never narrower than the others.
        box->setWidth(std::max(layoutScale(BOX_WIDTH), settledSize(*box).width()));
        _group->add(box);
    }
    // Both callers pass a list that is not empty, so a first box exists to be chosen.
    _group->setSelectedIndex(0);
    _row->invalidate();
}

int ProviderPopUp::groupIndex() const {
    return _group && _group->count() > 0 ? _group->selectedIndex() : -1;
}

// The callback runs before the pop-up closes, so it can read groupIndex() while the boxes are
// still on screen.
void ProviderPopUp::confirm() {
    if (_confirmed)
        _confirmed();
    closeButtonHandler();
}

} // namespace cardora
