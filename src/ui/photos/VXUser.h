#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace cardora {

class Image;
class Label;
class VXPhotoLoader;

/// An avatar with the player's name below it, and a medal for the first three ranks.
class VXUser : public Sprite {
public:
    explicit VXUser(bool isUser = true) : _isUser(isUser) {}

    /// Builds the widget, in screen pixels; only the first call counts. The name is `labeW` wider than the
    /// photo.
    void setSkin(double imageW, double imageH, const std::optional<TextFormat>& textFormat, double labeW);

    /// `rank` counts from 1.
    void setData(qint64 uid, const QString& url, const QString& name, int rank);

private:
    bool _isUser;
    Ref<VXPhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Image> _medal;
};

} // namespace cardora
