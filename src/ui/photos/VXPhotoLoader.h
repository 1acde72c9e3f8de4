#pragma once

#include "ui/photos/PhotoBox.h"

namespace cardora {

/// An avatar: a built-in face, or a downloaded photo cut to a circle.
class VXPhotoLoader : public PhotoBox {
public:
    /// The box in screen pixels. `isUser` chooses the square built-in faces over the round ones.
    VXPhotoLoader(double width, double height, bool isUser = true)
        : PhotoBox(width, height), _isUser(isUser) {}

    /// `url` is the player's photo field. A face that the game lacks leaves the last picture on show.
    void loadPhoto(qint64 uid, const QString& url);

protected:
    [[nodiscard]] Ref<Texture> adopt(const QImage& picture) override;

private:
    [[nodiscard]] Ref<Texture> takeFromCache() const;

    bool _isUser;
    QString _key;
    QString _url;
};

} // namespace cardora
