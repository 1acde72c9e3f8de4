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

    /// A level without a picture of its own keeps the last one.
    void showVip(int level);

private:
    Ref<PhotoLoader> _photo;
    Ref<DisplayObject> _maleFrame;
    Ref<DisplayObject> _femaleFrame;
    Ref<Image> _vipMark;
};

} // namespace cardora
