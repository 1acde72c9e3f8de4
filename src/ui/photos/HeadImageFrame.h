#pragma once

#include "platform/widgets/Widget.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class NineSliceImage;
class PhotoLoader;

/// The player's own picture in a frame of their sex, with a gender mark or, while it is editable, a pencil.
class HeadImageFrame : public Widget {
public:
    /// Dispatched on the frame when it is tapped while editable.
    static constexpr Event<> EVENT_EDIT{"EVENT_EDIT"};

    /// Without `showSexIcon` only the picture shows.
    explicit HeadImageFrame(bool showSexIcon = true);

    [[nodiscard]] bool editable() const { return _editable; }
    void setEditable(bool editable) { change(_editable, editable); }

    [[nodiscard]] bool isMale() const { return _isMale; }
    void setMale(bool isMale) { change(_isMale, isMale); }

    /// Shows that image, or nothing, in place of the photo.
    void setImage(const Ref<DisplayObject>& img);

    /// Shows the player's photo, from the cache or from that address.
    void loadImage(const QString& val);

protected:
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void onTouchEnded(bool isTap);
    void showDefaultPhoto();

    bool _showSexIcon;
    bool _editable = false;
    bool _isMale = false;
    Ref<PhotoLoader> _photo;
    Ref<Sprite> _imageHolder;
    Ref<NineSliceImage> _frame;
    Ref<Image> _icon;
    TouchHelper _touchHelper;
};

} // namespace cardora
