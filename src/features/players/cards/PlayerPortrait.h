#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class PhotoLoader;
struct TableUserData;

/// The photo on a player's card, in a frame coloured by gender and with the VIP mark on its corner.
class PlayerPortrait : public Sprite {
public:
    static constexpr double SIDE = 154;

    PlayerPortrait();

    void showPlayer(const TableUserData& player);
    /// The photo field is a built-in face's number or a picture's address.
    void showPlayer(int uid, const QString& gender, const QString& photo);

    /// A level without a picture of its own keeps the last one, unless that was forgotten.
    void showVip(int level);
    /// For the next player, whose level may have no picture.
    void forgetVip();

private:
    Ref<PhotoLoader> _photo;
    Ref<DisplayObject> _maleFrame;
    Ref<DisplayObject> _femaleFrame;
    Ref<Image> _vipMark;
    bool _hasVipPicture = false;
};

} // namespace cardora
