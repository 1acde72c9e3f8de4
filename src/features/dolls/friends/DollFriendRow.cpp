/*
 * Draws one friend with photo, name and check box, and flips the friend's mark when the row is
 * tapped. draw() lays the row out from the record it currently holds, while toggle() changes the
 * flag on that record and updates the box at once. The pop-up reads the same flag when it sends,
 * so the row keeps no mark of its own.
 */
#include "features/dolls/friends/DollFriendRow.h"

#include "domain/social/FriendVO.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// In design pixels.
constexpr QRectF BACKGROUND_GRID{12, 12, 3, 60};
constexpr double PHOTO = 48;
constexpr double PHOTO_LEFT = 16;
constexpr double NAME_GAP = 16;
constexpr double NAME_WIDTH = 220;
constexpr double BOX_RIGHT = 30;
constexpr double TICK_SHIFT = 5;
constexpr QSizeF TOUCH_AREA{720, 50};

} // namespace

void DollFriendRow::initialize() {
    _background = add<NineSliceImage>("common_ranking_list_background", BACKGROUND_GRID);
    _background->setTouchable(false);
    _photo = add<PhotoLoader>(layoutScale(PHOTO), layoutScale(PHOTO));
    _photo->setTouchable(false);
    // A built-in face fills the photo until the first record arrives.
    _photo->setData(make<Image>("room-default-female-photo")->texture());
    _name = add<Label>(QString(), textStyles().dialogCancelTextFormat);
    _name->setTouchable(false);
    _box = add<Image>("common-check-unselected");
    _box->setTouchable(false);
    // An unmarked row has a transparent picture for its tick, so showMark() swaps pictures and
    // never has to hide the image.
    _tick = add<Image>("common-transparent-skin");
    _tick->setTouchable(false);
    // Most of the row toggles the box.
    _touchArea = add<Sprite>();
    _touchArea->setName("check");
    // The sprite has no content to give it a size, so the hit area alone decides where a tap
    // counts.
    _touchArea->setHitArea(QRectF(QPointF(), layoutScale(TOUCH_AREA)));
    _touchArea->touched.add({this, [this](const Touch& touch) {
                                 if (touch.ended())
                                     toggle();
                             }});
}

// A row without a record keeps its last look. The width comes from the list and the height is
// fixed. The photo is requested only when the record changed, so a redraw for another reason does
// not load it again.
void DollFriendRow::draw() {
    if (!data())
        return;
    const FriendVO& person = *data();
    const double width = actualWidth();
    const double height = layoutScale(ROW_HEIGHT);
    setSize({width, height});
    _background->setSize(width, height);
    // A photo cached for the friend comes first, then the friend's own picture, then a built-in face, then
    // the default of the friend's sex.
    if (isInvalid(Invalid::Data))
        _photo->loadRowPhoto({QString("%1_48").arg(person.uid), person.image},
                             PhotoBox::defaultPhoto(person.sex));
    _photo->setPosition(layoutScale(PHOTO_LEFT), (height - _photo->height()) / 2);
    _name->setText(person.name);
    Formatter::spliceSingleLineLongString(person.name, layoutScale(NAME_WIDTH), *_name);
    // The name is centred by its height, so the label must be measured after the text is final.
    _name->validate();
    _name->setPosition(_photo->x() + _photo->width() + layoutScale(NAME_GAP), (height - _name->height()) / 2);
    showMark(person.flag);
    _box->setPosition(width - layoutScale(BOX_RIGHT) - _box->width(), (height - _box->height()) / 2);
    // The area lines up with the right edge, but never starts left of the row: at layout scale 1 a
    // row 800 wide puts it at x = 80, and one 460 wide at 0. Its y is (60 - 50) / 2 = 5.
    _touchArea->setPosition(std::max(0.0, width - layoutScale(TOUCH_AREA.width())),
                            (height - layoutScale(TOUCH_AREA.height())) / 2);
}

void DollFriendRow::showMark(bool isMarked) {
    _box->setPicture(isMarked ? "common-check-selected" : "common-check-unselected");
    _tick->setPicture(isMarked ? "common-check-selected-icon" : "common-transparent-skin");
    _tick->setPosition(_box->x() + layoutScale(TICK_SHIFT) + (_box->width() - _tick->width()) / 2,
                       _box->y() + (_box->height() - _tick->height()) / 2);
}

void DollFriendRow::toggle() {
    if (!data())
        return;
    // The flag is changed on the shared record, where send() finds it even after this row has been
    // given another friend.
    data()->flag = !data()->flag;
    showMark(data()->flag);
}

} // namespace cardora
