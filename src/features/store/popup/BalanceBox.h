#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;

/// The player's chips at the top of the store's tab column: a chip and the amount on a dark plate that
/// grows with it.
class BalanceBox : public Sprite {
public:
    BalanceBox();

    void setMoney(qint64 money);

private:
    Ref<NineSliceImage> _background;
    Ref<Image> _icon;
    Ref<Label> _amount;
};

} // namespace cardora
