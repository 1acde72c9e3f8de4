#pragma once

#include "platform/display/Sprite.h"
#include "util/TouchHelper.h"

namespace cardora {

class IInviteService;
class Image;
class NineSliceImage;

/// A card on the invite page: the way's icon, its title and what it brings. It darkens under the finger and
/// starts its invitation on a tap.
class InviteItem : public Sprite {
public:
    struct Texts {
        QString title;
        QString description;
        bool isNew = false;
    };

    /// `icon` names the pictures "<icon>-up" and "<icon>-down".
    InviteItem(const QString& icon, const Texts& texts, IInviteService& service);

private:
    void onTouch(const Touch& touch);
    void press(bool pressed);

    QString _icon;
    IInviteService& _service;
    Ref<NineSliceImage> _background;
    Ref<NineSliceImage> _pressedBackground;
    Ref<Image> _iconImage;
    TouchHelper _touchHelper;
};

} // namespace cardora
