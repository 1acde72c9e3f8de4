#pragma once

#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Button;
class Image;
class Label;
class PhotoLoader;
struct FriendVO;

/// One friend on the invitation page: presence, photo, name, chips and the invite button.
class RoomInviteFriendsItemRender : public ItemRenderer<Ref<FriendVO>> {
public:
    static constexpr QSizeF SIZE{668, 80};

protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Label> addText(const QRectF& area);
    void invite() const;

    Ref<Image> _status;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Label> _chips;
    Ref<Button> _button;
};

} // namespace cardora
