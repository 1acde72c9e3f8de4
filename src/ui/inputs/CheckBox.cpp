/*
 * Gives the check boxes built on it their label, click sound and touch area; their constructors
 * then add skins and a tick, and each draw sets the hit area again.
 */
#include "ui/inputs/CheckBox.h"

#include "framework/Layout.h"
#include "util/sound/SoundManager.h"

namespace cardora {

CheckBox::CheckBox(const QString& text, const TextFormat& unselectedFormat, const TextFormat& selectedFormat,
                   const Metrics& metrics)
    : _touchArea(layoutScale(metrics.touchArea)) {
    setLabel(text, unselectedFormat);
    setLabelFormat(ButtonState::Selected, selectedFormat);
    setLabelOffset(layoutScale(metrics.labelOffset, 0));
    triggered.add(&SoundManager::playButtonClickSound);
}

void CheckBox::setFlippingSkins(const Skin& unselected, const Skin& selected) {
    setSkins(unselected, selected);
    setSkin(ButtonState::Selected, selected);
    // Pressing a selected box will clear it, hence the unselected skin here.
    setSkin(ButtonState::SelectedDown, unselected);
}

void CheckBox::setTick(const Skin& tick, QPointF offset) {
    setIcon(ButtonState::Selected, tick);
    setIconOffset(layoutScale(offset));
}

void CheckBox::draw() {
    Check::draw();
    // The union keeps the whole control touchable where it outgrows the given area.
    setHitArea(_touchArea.united({{}, actualSize()}));
}

} // namespace cardora
