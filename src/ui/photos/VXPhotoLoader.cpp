/*
 * Shows a player's picture from one of three sources: a built-in face, the photo cache, or a
 * download that `adopt` cuts to a circle and caches. `_key` and `_url` are set before the lookup,
 * because both the cache check and `adopt` read them.
 */
#include "ui/photos/VXPhotoLoader.h"

#include "framework/PhotoCache.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace cardora {

void VXPhotoLoader::loadPhoto(qint64 uid, const QString& url) {
    cancelDownload();
    if (isBuiltInFace(url))
        return show(assets().findTexture((_isUser ? "imgface_" : "c_imgface_") + url));
    _key = QString::number(uid) + "_100VX";
    _url = url;
    if (const auto cached = takeFromCache())
        show(cached);
    else
        download(url);
}

// A photo that was cached for another address is out of date, and leaves the cache.
Ref<Texture> VXPhotoLoader::takeFromCache() const {
    const auto entry = PhotoCache::instance().getCache(_key);
    if (!entry)
        return nullptr;
    // An entry without an address takes the current one and counts as a match.
    if (entry->url.isEmpty())
        entry->url = _url;
    if (entry->url == _url)
        return entry->texture;
    PhotoCache::instance().removeFromCache(_key);
    return nullptr;
}

Ref<Texture> VXPhotoLoader::adopt(const QImage& picture) {
    // A 300 by 200 picture in a 50 by 50 box gives 100, cut from (100, 50).
    const int diameter =
        std::min({picture.width(), picture.height(), int(2 * imageWidth()), int(2 * imageHeight())});
    const QImage square =
        picture.copy((picture.width() - diameter) / 2, (picture.height() - diameter) / 2, diameter, diameter);
    const auto texture = Texture::fromImage(Bitmaps::circular(square, diameter), 1, _key);
    PhotoCache::instance().addToCache(_key, texture, _url);
    return texture;
}

} // namespace cardora
