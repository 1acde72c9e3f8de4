/*
 * Shows the player's photo or a given image inside a clipped frame, and answers taps with a click
 * sound and, while editable, an edit event. The photo loader and the image holder lie at the same
 * spot; whichever method sets a picture in one hides or empties the other. `draw` derives the
 * frame's skin, the icon and the touch area from the flags, and the end of a touch invalidates the
 * state so that `draw` puts the icon right again.
 */
#include "ui/photos/HeadImageFrame.h"

#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
constexpr QRectF FRAME{0, 0, 106, 106};
constexpr QRectF PHOTO{3, 3, 100, 100};
constexpr SlicedSkin FRAME_SKIN{"head_scale9image_frame_male", {10, 10, 8, 8}};
constexpr double GENDER_ICON_INSET = 8;
constexpr double EDIT_ICON_INSET = 4;
constexpr double EDIT_TOUCH_MARGIN = 12;
constexpr auto EDIT_ICON_UP = "head_frame_edit_icon_up";
constexpr auto EDIT_ICON_DOWN = "head_frame_edit_icon_down";
} // namespace

HeadImageFrame::HeadImageFrame(bool showSexIcon) : _showSexIcon(showSexIcon) {
    const QRectF photo = layoutScale(PHOTO);
    setSize(layoutScale(FRAME.size()));

    // The content is clipped rather than the frame, whose touch area reaches beyond it.
    const auto content = add<Sprite>();
    content->setClipRect(layoutScale(FRAME));
    _photo = content->add<PhotoLoader>(photo.width(), photo.height());
    _photo->setPosition(photo.topLeft());
    _imageHolder = content->add<Sprite>();
    _imageHolder->setPosition(photo.topLeft());
    _frame = FRAME_SKIN.addTo(*content, layoutScale(FRAME));
    _icon = content->add<Image>();

    showDefaultPhoto();

    touched.add({this, &HeadImageFrame::onTouch});
    // The next player's photo may be long in coming, or never come: the last one's goes with its record.
    model().watchData(UserData::KEY,
                      {this,
                       [this](const Ref<UserData>& user) {
                           if (!user)
                               showDefaultPhoto();
                       }},
                      false);
}

void HeadImageFrame::showDefaultPhoto() {
    _imageHolder->removeChildren();
    _photo->setVisible(true);
    // Setting a texture also cancels a running download, so a photo asked for earlier cannot
    // replace the default one.
    _photo->setData(PhotoBox::defaultPhoto(userField("sex").toString()));
}

void HeadImageFrame::setImage(const Ref<DisplayObject>& img) {
    // Clearing gives up the cache entry and stops a download but leaves the old picture in the
    // box, which is why the box is hidden as well.
    _photo->clearData();
    _photo->setVisible(false);
    _imageHolder->removeChildren();
    if (img)
        _imageHolder->addChild(img);
}

void HeadImageFrame::loadImage(const QString& val) {
    _photo->setVisible(true);
    _imageHolder->removeChildren();
    // The key is made of the player's id and the size, as in "42_100". Until a download arrives
    // the box goes on showing its last picture.
    _photo->loadCached({userField("uid").toString() + "_100", val});
}

void HeadImageFrame::draw() {
    const QString sex = _isMale ? "male" : "female";
    _frame->setVisible(_showSexIcon);
    _frame->setPicture("head_scale9image_frame_" + sex);
    _icon->setVisible(_showSexIcon);
    // The pencil takes the place of the gender mark, and both depend on `_showSexIcon`: without it
    // an editable frame shows no icon, though it still reacts to taps.
    _icon->setPicture(_editable ? EDIT_ICON_UP : "user-info-gender-label-" + sex);

    const QRectF frame = layoutScale(FRAME);
    const double inset = layoutScale(_editable ? EDIT_ICON_INSET : GENDER_ICON_INSET);
    placeIn(*_icon, frame - paddingOf(inset), Align::Start, Align::End);
    // The margin makes the small pencil easier to hit: at a layout scale of 1 the touch area grows
    // from 106 to 130 a side.
    setHitArea(frame + paddingOf(_editable ? layoutScale(EDIT_TOUCH_MARGIN) : 0));
}

void HeadImageFrame::onTouch(const Touch& touch) {
    const auto showPressed = [this] {
        if (_editable)
            _icon->setPicture(EDIT_ICON_DOWN);
    };
    _touchHelper.delayCheck(touch, *this, {this, showPressed}, {this, &HeadImageFrame::onTouchEnded});
}

void HeadImageFrame::onTouchEnded(bool isTap) {
    // Comes before the check for a tap, because a touch that ends otherwise must also bring back
    // the icon that `showPressed` replaced.
    invalidate(Invalid::State);
    if (!isTap)
        return;
    if (_editable)
        dispatchEventWith(EVENT_EDIT);
    SoundManager::playButtonClickSound();
}

} // namespace cardora
