/*
 * Holds the photos in a vector in order of arrival and searches it linearly by id.
 */
#include "framework/PhotoCache.h"

#include "framework/support/Singleton.h"

#include <algorithm>

namespace cardora {

PhotoCache& PhotoCache::instance() {
    return Singleton::getInstance<PhotoCache>();
}

void PhotoCache::addToCache(const QString& id, const Ref<Texture>& texture, const QString& url) {
    if (hasCache(id))
        return;
    // Entries are appended and never reordered, so the first unused one is the oldest. If all are
    // in use nothing is dropped, and the cache grows past `CACHE_LENGTH`.
    const auto unused = std::ranges::find(_textureCache, false, &PhotoCacheData::isUsing);
    if (_textureCache.size() >= CACHE_LENGTH && unused != _textureCache.end())
        _textureCache.erase(unused);
    _textureCache.push_back(make<PhotoCacheData>(id, texture, url));
}

void PhotoCache::removeFromCache(const QString& id) {
    // An unknown id gives a null reference, which matches no entry, so nothing is removed.
    std::erase(_textureCache, find(id));
}

Ref<PhotoCacheData> PhotoCache::getCache(const QString& id) {
    auto entry = find(id);
    if (entry)
        entry->isUsing = true;
    return entry;
}

Ref<PhotoCacheData> PhotoCache::find(const QString& id) const {
    const auto found = std::ranges::find(_textureCache, id, &PhotoCacheData::id);
    return found == _textureCache.end() ? nullptr : *found;
}

} // namespace cardora
