/*
 * Flips between two stacked labels by sliding a marker. gotoTab stores the new index and dims the
 * labels at once, while arrive brightens the chosen label and dispatches the event when the tween
 * ends. A new choice during a slide drops the earlier arrival.
 */
#include "ui/tabs/VerticalToggleSwitch.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/tabs/TabBar.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

/// The marker's picture is this much larger than its face, on the sides and below.
constexpr double MARKER_MARGIN = 10;
constexpr double DIMMED = 0.3;
constexpr auto SLIDE = 0.3s;

} // namespace

VerticalToggleSwitch::VerticalToggleSwitch(const QStringList& texts) {
    const auto background = add<Image>("newHallRoom_toggle_Bg");
    setSize(background->size());
    setHitArea(background->bounds());

    _marker = add<Image>("newHallRoom_toggle_Btn");
    // The marker has to exist before placeOf and setBtnText are used, since the places are
    // measured from its picture.
    _marker->setPosition(placeOf(0).topLeft());
    setBtnText(texts);
    touched.add({this, &VerticalToggleSwitch::onTouch});
}

void VerticalToggleSwitch::setBtnText(const QStringList& texts) {
    for (const auto& label : std::exchange(_labels, {}))
        label->dispose();

    for (int index = 0; index < texts.size(); ++index) {
        const auto label = _labels.emplace_back(add<Label>(QString(), textStyles().newHallBarNormalFmt));
        label->setMarkup(texts[index]);
        label->setAlpha(index == _selectedIndex ? 1 : DIMMED);
        placeIn(*label, placeOf(index));
    }
}

void VerticalToggleSwitch::gotoTab(int idx) {
    if (idx == _selectedIndex || idx < 0 || idx >= std::ssize(_labels) || _labels[idx]->text().isEmpty())
        return;

    _selectedIndex = idx;
    for (const auto& label : _labels)
        label->setAlpha(DIMMED);

    killTweensOf(_marker);
    Tween slide = tween(_marker, SLIDE).y(placeOf(idx).top()).then({this, &VerticalToggleSwitch::arrive});
    if (!isOnStage())
        slide.complete();
}

// The pitch leaves out the picture's margin: a marker 110 high with a margin of 10 puts state 1 at
// 100. The picture starts 10 to the left, so that its face begins at 0.
QRectF VerticalToggleSwitch::placeOf(int index) const {
    const double margin = layoutScale(MARKER_MARGIN);
    const double pitch = _marker->height() - margin;
    return {-margin, index * pitch, _marker->width(), pitch};
}

void VerticalToggleSwitch::onTouch(const Touch& touch) {
    // Subtracting from 1 swaps 0 and 1. With fewer than two labels gotoTab ignores the result.
    if (touch.ended())
        gotoTab(1 - _selectedIndex);
}

void VerticalToggleSwitch::arrive() {
    _labels[_selectedIndex]->setAlpha(1);
    dispatchEventWith(TabBar::TAB_CHANGE, _selectedIndex);
}

} // namespace cardora
