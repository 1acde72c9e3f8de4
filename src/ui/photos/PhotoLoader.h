#pragma once

#include "ui/photos/PhotoBox.h"

namespace cardora {

struct PhotoCacheData;

/// A picture to download, and the key under which the photo cache keeps it: "<uid>_100", "<uid>_50" and so
/// on.
struct PhotoRequest {
    QString key;
    QString url;
};

/// Shows a texture, a cached photo or a download. Any new data cancels a running download.
class PhotoLoader : public PhotoBox {
public:
    /// The box in screen pixels.
    PhotoLoader(double width, double height) : PhotoBox(width, height) {}
    ~PhotoLoader() override;

    void setData(const Ref<Texture>& texture);
    void setData(const Ref<PhotoCacheData>& entry);
    void setData(const PhotoRequest& request);
    void clearData();

    /// The photo cached under the request's key, or else its download.
    void loadCached(const PhotoRequest& request);

    /// As `loadCached` for a player's photo field, which may be the number of a built-in face instead.
    void loadPhoto(const QString& key, const QString& photo);

    /// As `loadPhoto`, with the default picture for that gender until, or unless, there is a better one.
    void loadAvatar(const PhotoRequest& request, const QString& gender);

    /// A row's photo: the cached one; else the built-in face that a short field names, or the fallback where
    /// there is no such face; else the fallback until the download arrives.
    void loadRowPhoto(const PhotoRequest& request, const Ref<Texture>& fallback);

protected:
    [[nodiscard]] Ref<Texture> adopt(const QImage& picture) override;

private:
    Ref<PhotoCacheData> _entry;
    QString _key;
};

} // namespace cardora
