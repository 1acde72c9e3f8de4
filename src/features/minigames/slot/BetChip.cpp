/*
 * Stacks a glow, the chip's picture, its amount and a dark overlay, and reports taps by id. The
 * lit state and the value live in plain fields that can be set before the parts exist: initialize
 * applies the first and draw writes the second. Either the glow or the overlay is visible, never
 * both.
 */
#include "features/minigames/slot/BetChip.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

namespace cardora {

namespace {

/// The amount stands this far above the chip's centre.
constexpr double LABEL_RISE = 4;

} // namespace

BetChip::BetChip(const QString& pictureName, int id) : _pictureName(pictureName), _id(id) {
    touched.add({this, &BetChip::onTouch});
}

void BetChip::initialize() {
    _glow = add<Image>("slot-bet-chip-glow");
    _glow->setVisible(_isLit);
    _chip = add<Image>(_pictureName);
    _label = add<Label>();
    textStyles().tryUseBitmapFont(*_label, textStyles().slotTinyLightTextFormat);
    _label->setTouchable(false);
    _overlay = add<Image>("slot-bet-chip-overlay");
    _overlay->setVisible(!_isLit);
    for (const Ref<Image>& cover : {_glow, _overlay}) {
        cover->setTouchable(false);
        cover->centerAt(_chip->bounds().center());
    }
    // The control measures as the chip's picture alone, whatever the size of the glow and the
    // overlay.
    setSize(_chip->size());
}

void BetChip::draw() {
    Control::draw();
    _label->setText(_betValue ? Formatter::formatBigNumber(*_betValue) : QString());
    _label->centerAt(_chip->bounds().center() - QPointF(0, layoutScale(LABEL_RISE)));
}

void BetChip::glow(bool isLit) {
    _isLit = isLit;
    // Before initialize there are no images to switch; the field set above decides their first
    // visibility.
    if (!isInitialized())
        return;
    _glow->setVisible(isLit);
    _overlay->setVisible(!isLit);
}

void BetChip::setBetValue(double value) {
    _betValue = value;
    invalidate();
}

void BetChip::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) != TouchHelper::CLICK || !_betValue)
        return;
    triggered.emit(_id);
    SoundManager::playSound(Sounds::SlotBet);
}

} // namespace cardora
