#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class Image;
class Label;
class NineSliceImage;
class PhotoLoader;
struct FriendVO;
struct TextFormat;

/// The friend window's page on one friend: photo, level, chips and games, and the buttons that follow the
/// friend to the table (or call an absent friend back), give chips and give a gift.
class FriendDetailsPage : public Sprite {
public:
    /// In screen pixels.
    explicit FriendDetailsPage(QSizeF size);

    /// The gift and the follow buttons take the player elsewhere; the window closes then.
    Signal<> closeRequested;

    void showFriend(const Ref<FriendVO>& person);
    /// A give whose answer comes after a new list has no friend to count down any more.
    void forgetGive() { _giveChipFriend = nullptr; }

private:
    void build();
    Ref<Label> addLine(double top, const TextFormat& format);
    void showPhoto(const FriendVO& person);
    void showVip(int vip);
    void showButtons(const FriendVO& person);
    void layOutButtons();

    void giveChips();
    void sendGive(const Ref<FriendVO>& person);
    void onGiveAnswer(const Ref<FriendVO>& person, const QString& reply);
    void onGiveFailed();
    void giveGift();
    void trackOrCallBack();
    void track(const FriendVO& person);
    void callBack(const FriendVO& person);

    QSizeF _size;
    Ref<FriendVO> _friend;
    Ref<FriendVO> _giveChipFriend;

    Ref<NineSliceImage> _maleFrame;
    Ref<NineSliceImage> _femaleFrame;
    Ref<PhotoLoader> _photo;
    Ref<Image> _sexBadge;
    Ref<Image> _vip;
    bool _hasVipPicture = false;
    Ref<Label> _name;
    Ref<Label> _level;
    Ref<Label> _chips;
    Ref<Label> _games;
    Ref<Label> _winRate;
    Ref<Button> _trackButton;
    Ref<NineSliceImage> _statusBox;
    Ref<Label> _status;
    Ref<Button> _giveButton;
    Ref<Button> _giftButton;
};

} // namespace cardora
