#pragma once

#include "features/hall/data/HallRecords.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class VXAnimation;
class VXButton;
class VXSprite;

/// The tile of one buy-in group. It says when the player's chips fall short, and when friends play there.
class BringGroupsRender : public Control {
public:
    BringGroupsRender();

    Signal<BuyInGroup> triggered;

    /// A tile without a group is hidden.
    [[nodiscard]] const std::optional<BuyInGroup>& data() const { return _data; }
    void setData(const std::optional<BuyInGroup>& data);

    /// Rises into its place from below the screen.
    void flyIn(Duration delay);

    void shineOnce(Duration delay);
    void stopShining();

private:
    void addFace();
    void addFriendsIcon();
    void initEff();
    void showTitle();
    void setFriendIcon();
    void onFaceTouched(const Touch& touch);
    void traceFriends() const;

    std::optional<BuyInGroup> _data;
    /// The number of the title's style, which a group without a place leaves as it was.
    int _titleStyle = 1;
    bool _isFlying = false;
    TouchHelper _touchHelper;
    Ref<VXSprite> _spt;
    Ref<Image> _background;
    Ref<Image> _shortfallPlate;
    Ref<Label> _title;
    Ref<Label> _buyIn;
    Ref<Label> _blinds;
    Ref<VXButton> _friendsIcon;
    Ref<VXAnimation> _mc;
};

} // namespace cardora
