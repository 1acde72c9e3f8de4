/*
 * Chooses among a given texture, a cached photo, a built-in face and a download, and tracks the
 * cache entry on show. The `setData` overloads all go through `clearData`, which gives up the
 * previous entry and download, unless the entry is already the current one. A download ends in
 * `adopt`, which stores the texture under the key remembered when it began.
 */
#include "ui/photos/PhotoLoader.h"

#include "framework/PhotoCache.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"

namespace cardora {

PhotoLoader::~PhotoLoader() {
    clearData();
}

void PhotoLoader::clearData() {
    if (const auto entry = std::exchange(_entry, nullptr))
        entry->isUsing = false;
    cancelDownload();
}

void PhotoLoader::setData(const Ref<Texture>& texture) {
    clearData();
    // A null texture leaves the old picture standing, although its entry and any download are
    // already given up.
    show(texture);
}

void PhotoLoader::setData(const Ref<PhotoCacheData>& entry) {
    // Going on would clear `isUsing` on the very entry that stays on show.
    if (entry && entry == _entry)
        return;
    setData(entry ? entry->texture : nullptr);
    // Set last, because the call above clears `_entry`.
    _entry = entry;
}

void PhotoLoader::setData(const PhotoRequest& request) {
    clearData();
    // Kept for `adopt`, which runs when the download ends and is handed nothing but the picture.
    _key = request.key;
    if (!request.url.isEmpty())
        download(request.url);
}

void PhotoLoader::loadCached(const PhotoRequest& request) {
    if (const auto entry = PhotoCache::instance().getCache(request.key))
        setData(entry);
    else
        setData(request);
}

void PhotoLoader::loadPhoto(const QString& key, const QString& photo) {
    if (isBuiltInFace(photo))
        setData(assets().findTexture("imgface_" + photo));
    else
        loadCached({key, photo});
}

void PhotoLoader::loadAvatar(const PhotoRequest& request, const QString& gender) {
    // The default goes in first, as a missing face, an empty address or a failed download changes
    // nothing on show.
    setData(defaultPhoto(gender));
    loadPhoto(request.key, request.url);
}

void PhotoLoader::loadRowPhoto(const PhotoRequest& request, const Ref<Texture>& fallback) {
    // Asked first so that a cached photo appears without the fallback flashing up before it.
    if (PhotoCache::instance().hasCache(request.key))
        return loadCached(request);
    if (isBuiltInFace(request.url)) {
        const auto face = assets().findTexture("imgface_" + request.url);
        return setData(face ? face : fallback);
    }
    setData(fallback);
    loadCached(request);
}

Ref<Texture> PhotoLoader::adopt(const QImage& picture) {
    const auto texture = Texture::fromImage(picture, 1, _key);
    PhotoCache::instance().addToCache(_key, texture);
    // Holding the entry lets `clearData` release it later, just as for a photo that came from the
    // cache.
    _entry = PhotoCache::instance().getCache(_key);
    return texture;
}

} // namespace cardora
