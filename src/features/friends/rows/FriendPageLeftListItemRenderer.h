#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "ui/rows/SwipeToDelete.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class Image;
class Label;
class NineSliceImage;
class PhotoLoader;
struct FriendVO;

/// One friend in the friend window's column: presence, photo and name. A tap chooses the friend; a swipe to
/// the left uncovers the button that ends the friendship.
class FriendPageLeftListItemRenderer : public ItemRenderer<Ref<FriendVO>> {
public:
    FriendPageLeftListItemRenderer();

protected:
    void initialize() override;
    void draw() override;
    void leaveStage() override;

private:
    void onTouch(const Touch& touch);
    void onOtherRowOpened(int index);
    void onDeleteOpening();
    void onDeleteClosed();
    void deleteFriend();

    Ref<NineSliceImage> _background;
    Ref<NineSliceImage> _selectedBackground;
    Ref<Image> _presence;
    Ref<NineSliceImage> _maleFrame;
    Ref<NineSliceImage> _femaleFrame;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    std::optional<SwipeToDelete> _swipe;
    TouchHelper _touchHelper;
    /// A change of selection takes the delete button away.
    bool _wasSelected = false;
};

} // namespace cardora
