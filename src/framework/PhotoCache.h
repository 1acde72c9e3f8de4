#pragma once

#include "platform/core/Ref.h"

#include <QString>

#include <vector>

namespace cardora {

class Texture;

/// One cached photo, shared by every widget that shows it; the in-use mark keeps it out of reach of
/// eviction while a widget still draws it.
struct PhotoCacheData {
    /// The user id and the size: "1042_100".
    QString id;
    Ref<Texture> texture;

    /// Where the photo came from, for widgets that must notice a new one.
    QString url;

    /// Set whenever the entry is handed out, and cleared by the widget that stops showing it.
    bool isUsing = true;
};

/// The players' photos loaded during this run, so that each is shown again at once.
class PhotoCache {
public:
    static constexpr std::size_t CACHE_LENGTH = 100;

    static PhotoCache& instance();

    /// An id that is cached keeps its entry. A full cache first drops its oldest unused entry, if it has one.
    void addToCache(const QString& id, const Ref<Texture>& texture, const QString& url = {});
    void removeFromCache(const QString& id);

    /// Marks the entry as in use. Null when there is none.
    Ref<PhotoCacheData> getCache(const QString& id);
    [[nodiscard]] bool hasCache(const QString& id) const { return find(id) != nullptr; }

private:
    [[nodiscard]] Ref<PhotoCacheData> find(const QString& id) const;

    std::vector<Ref<PhotoCacheData>> _textureCache;
};

} // namespace cardora
