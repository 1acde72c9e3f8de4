/*
 * Keeps one photo, two frames and one VIP mark for its whole life, and switches them per player by
 * visibility and texture. The VIP level is given apart from the player, and a flag remembers
 * whether a picture was found for it or for an earlier level.
 */
#include "features/players/cards/PlayerPortrait.h"

#include "domain/room/TableUserData.h"
#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/PhotoLoader.h"
#include "util/Utils.h"

namespace cardora {

namespace {
constexpr SlicedSkin MALE_FRAME{"user-info-photo-frame-male", {12, 12, 4, 4}};
constexpr SlicedSkin FEMALE_FRAME{"user-info-photo-frame-female", {12, 12, 4, 4}};
constexpr QRectF FRAME{0, 0, PlayerPortrait::SIDE, PlayerPortrait::SIDE};
constexpr QRectF PHOTO{2, 2, 150, 150};
constexpr QPointF VIP_MARK_CENTER{8, 12};
} // namespace

PlayerPortrait::PlayerPortrait()
    : _photo(add<PhotoLoader>(layoutScale(PHOTO.width()), layoutScale(PHOTO.height()))),
      _maleFrame(MALE_FRAME.addTo(*this, layoutScale(FRAME))),
      _femaleFrame(FEMALE_FRAME.addTo(*this, layoutScale(FRAME))), _vipMark(add<Image>("vip_icon_1")) {
    _photo->setPosition(layoutScale(PHOTO.topLeft()));
    _vipMark->centerAt(layoutScale(VIP_MARK_CENTER));
    _vipMark->setVisible(false);
}

void PlayerPortrait::showPlayer(const TableUserData& player) {
    showPlayer(player.uid, player.gender, player.photoUrl);
}

void PlayerPortrait::showPlayer(int uid, const QString& gender, const QString& photo) {
    // Any gender but "m", an empty one too, gets the female frame.
    const bool isMale = gender == "m";
    _maleFrame->setVisible(isMale);
    _femaleFrame->setVisible(!isMale);
    _photo->loadAvatar({QString("%1_100").arg(uid), Utils::processPhotoUrl(photo)}, gender);
}

// With a picture for level 3 but none for 9, going from 3 to 9 keeps the first picture. Level 0
// hides the mark.
void PlayerPortrait::showVip(int level) {
    if (const auto mark = assets().findTexture(QString("vip_icon_%1").arg(level))) {
        _vipMark->setTexture(mark);
        _hasVipPicture = true;
    }
    _vipMark->setVisible(level > 0 && _hasVipPicture);
}

void PlayerPortrait::forgetVip() {
    // The old texture stays on the mark, so this flag is what keeps it from being shown again.
    _hasVipPicture = false;
    _vipMark->setVisible(false);
}

} // namespace cardora
