#pragma once

#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;
class PhotoLoader;
struct FriendVO;

/// A friend in the give or ask pop-up: photo, name and a check box. The mark lives on the shared record, so a
/// reused row shows whichever record it is handed.
class DollFriendRow : public ItemRenderer<Ref<FriendVO>> {
public:
    static constexpr double ROW_HEIGHT = 60;

protected:
    void initialize() override;
    void draw() override;

private:
    void toggle();
    void showMark(bool isMarked);

    Ref<NineSliceImage> _background;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Image> _box;
    Ref<Image> _tick;
    Ref<Sprite> _touchArea;
};

/// A row of the give pop-up.
class PresentItemRender : public DollFriendRow {};
/// A row of the ask pop-up.
class BlagItemRender : public DollFriendRow {};

} // namespace cardora
