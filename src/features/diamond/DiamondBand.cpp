/*
 * Builds a strip with the player's photo and nick, a count, a place in a ranking and a button,
 * styled by a look and worded by the caller. build creates the parts with starting values; after
 * that the nick and photo follow the user data, while the count and place change through showCount
 * and showPlace. Both numbers pass through setNumber, which fits the frame to the text. Positions
 * are worked out mostly in design pixels and scaled as they are set.
 */
#include "features/diamond/DiamondBand.h"

#include "features/diamond/activity/DiamondLook.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/photos/PhotoLoader.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

// Design pixels from the band's top left.
constexpr double SIDE = 36;
constexpr double END_OVERLAP = 10;
constexpr double NICK_GAP = 14;
constexpr double NICK_SPARE = 110;
constexpr double ICON_CENTRE = 18;
constexpr double COUNT_LEFT = 40;
constexpr double GAP = 6;
constexpr double ZONE_PADDING = 20;
constexpr double ZONE_HEIGHT = 34;
/// The nick over the numbers, as shares of the band's height.
constexpr double NICK_MIDDLE = 0.3;
constexpr double NUMBERS_MIDDLE = 0.66;
constexpr int PLACES_SHOWN = 200;
constexpr auto UNRANKED = ">200";

} // namespace

DiamondBand::DiamondBand(const DiamondLook& look, QSizeF size, const Words& words)
    : _look(look), _size(size), _words(words) {
    // The watchers write to _nick and _photo, so these must exist before the watches start.
    build();
    model().watchProperty(UserData::KEY, "nick", {this, &DiamondBand::showNick});
    model().watchProperty(UserData::KEY, "m_picture", {this, &DiamondBand::showPhoto});
}

void DiamondBand::build() {
    const double width = _size.width();
    const double height = _size.height();
    const double inset = _look.bandMiddleInset;
    _look.band.addTo(*this, layoutScale(QRectF{inset, 0, width - 2 * inset, height}));
    // The middle picture leaves an inset free at both ends: with a width of 600 and an inset of 50
    // it runs from 50 to 550. The end pictures, if the look has them, fill the first and last 50.
    if (_look.bandLeft) {
        for (const bool isRight : {false, true}) {
            const auto end = add<Image>(isRight ? _look.bandRight : _look.bandLeft);
            end->setSize(layoutScale(QSizeF(inset, height)));
            end->setPosition(layoutScale(isRight ? width - inset : 0, 0));
        }
    }
    // An inset of 60 puts the photo at 50, overlapping the end picture by 10; an inset of 30 would
    // give 20, so the minimum of 36 holds. The button keeps the same margin on the right.
    const double left = std::max(SIDE, inset - END_OVERLAP);
    const double photo = _words.photoSize;
    _photo = add<PhotoLoader>(layoutScale(photo), layoutScale(photo));
    _photo->setPosition(layoutScale(left, (height - photo) / 2));
    _photo->setData(PhotoBox::defaultPhoto(userField("sex").toString()));

    const double textLeft = left + photo + NICK_GAP;
    _nick = add<Label>();
    textStyles().tryUseTextField(*_nick, _look.bandTextFormat);
    _nick->setWidth(layoutScale(_look.placeLeft + NICK_SPARE));
    _nick->setTruncates(true);
    // A single space gives the label a height to centre by; showNick later changes the text and
    // leaves the position alone.
    _nick->setText(" ");
    _nick->validate();
    _nick->setPosition(layoutScale(textLeft), layoutScale(height * NICK_MIDDLE) - _nick->height() / 2);

    const double numbers = height * NUMBERS_MIDDLE;
    const auto icon = add<Image>(_look.countIcon);
    icon->setScale(_look.countIconScale);
    icon->centerAt(layoutScale(QPointF{textLeft + ICON_CENTRE, numbers}));
    const auto numberLabel = [this] {
        const auto label = add<Label>();
        textStyles().tryUseBitmapFont(*label, textStyles().actDiamondWinnerMyRankNumberLabelFmt);
        return label;
    };
    _countZone = _look.numberZone.addTo(*this);
    // The frame must have its position before setNumber, which centres the number on it.
    _countZone->setPosition(layoutScale(textLeft + COUNT_LEFT, numbers - ZONE_HEIGHT / 2));
    _count = numberLabel();
    setNumber(*_count, *_countZone, "0");

    const auto caption = add<Label>();
    textStyles().tryUseTextField(*caption, _look.bandTextFormat);
    caption->setText(Localization::getText(_words.placeCaption));
    caption->validate();
    caption->setPosition(layoutScale(textLeft + _look.placeLeft),
                         layoutScale(numbers) - caption->height() / 2);
    _placeZone = _look.numberZone.addTo(*this);
    _placeZone->setPosition(caption->x() + caption->width() + layoutScale(GAP),
                            layoutScale(numbers - ZONE_HEIGHT / 2));
    _place = numberLabel();
    setNumber(*_place, *_placeZone, UNRANKED);

    _button = add<Button>(_look.rankUp, _look.rankDown);
    _button->setName("band-button");
    _button->setSize(layoutScale(_words.buttonSize));
    textStyles().tryUseBitmapFont(*_button, _look.rankButtonFormat);
    _button->setLabel(Localization::getText(_words.button));
    _button->setPosition(
        layoutScale(width - left - _words.buttonSize.width(), (height - _words.buttonSize.height()) / 2));
}

void DiamondBand::showCount(const QString& count) {
    setNumber(*_count, *_countZone, count);
}

void DiamondBand::showPlace(const Value& rank) {
    // Place 200 still shows as its number, and 201 is the first to show as UNRANKED.
    setNumber(*_place, *_placeZone, rank.toInt() > PLACES_SHOWN ? UNRANKED : rank.toString());
}

void DiamondBand::showNick(const Value& nick) {
    _nick->setText(nick.toString());
}

void DiamondBand::showPhoto(const Value& photo) {
    // Without a photo in the user data the picture already shown stays.
    if (photo.exists())
        _photo->loadPhoto(userField("uid").toString() + "_100", photo.toString());
}

/// A number frame is as wide as its number and a little more.
void DiamondBand::setNumber(Label& label, NineSliceImage& zone, const QString& text) {
    label.setText(text);
    // The text is laid out before its size is read. At scale 1 a number 30 wide gets a frame of 50
    // by 34 and starts 10 in from the frame's left edge.
    label.validate();
    zone.setSize(label.width() + layoutScale(ZONE_PADDING), layoutScale(ZONE_HEIGHT));
    label.setPosition(zone.x() + (zone.width() - label.width()) / 2,
                      zone.y() + (zone.height() - label.height()) / 2);
}

} // namespace cardora
