/*
 * Draws a tile as a face under two frames, of which one shows at a time. Touches pass through the
 * touch helper: a press shows the down frame, and the end of the touch brings back the frame that
 * fits the selection before a tap toggles it.
 */
#include "features/profile/edit/HeadImageSelector.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr double PICTURE_INSET = 2;

} // namespace

HeadImageSelector::HeadImageSelector(int id, const QString& picture, const QString& frameUp,
                                     const QString& frameDown)
    : _id(id), _picture(picture), _frameUpName(frameUp), _frameDownName(frameDown) {}

void HeadImageSelector::initialize() {
    _frameUp = make<Image>(_frameUpName);
    _frameDown = make<Image>(_frameDownName);
    const QSizeF frame = _frameUp->size();
    const double inset = layoutScale(PICTURE_INSET);
    const auto face = add<Image>(_picture);
    face->setSize(frame.width() - 2 * inset, frame.height() - 2 * inset);
    face->setPosition(inset, inset);
    addChild(_frameUp);
    addChild(_frameDown);
    setSize(frame);
    showSelection();
    touched.add({this, &HeadImageSelector::onTouch});
}

void HeadImageSelector::showSelection() {
    // Does nothing until initialize() has made the frames; it calls this itself once they exist.
    if (!_frameUp)
        return;
    _frameUp->setVisible(!isSelected());
    _frameDown->setVisible(isSelected());
}

void HeadImageSelector::onTouch(const Touch& touch) {
    _touchHelper.delayCheck(touch, *this, {this, &HeadImageSelector::onPressed},
                            {this, &HeadImageSelector::onTouchEnded});
}

void HeadImageSelector::onPressed() {
    _frameUp->setVisible(false);
    _frameDown->setVisible(true);
}

void HeadImageSelector::onTouchEnded(bool isTap) {
    // Drags end here too, so the pressed look is undone whether or not this was a tap.
    showSelection();
    if (!isTap)
        return;
    toggle();
    SoundManager::playButtonClickSound();
}

} // namespace cardora
