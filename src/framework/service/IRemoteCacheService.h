#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Xml.h"

namespace cardora {

class Sprite;

/// XML documents and pictures named by the servers, downloaded once and then kept in application storage.
class IRemoteCacheService {
public:
    /// Dispatched on a container when its picture is in place.
    static constexpr Event<> COMPLETE{"complete"};
    /// Dispatched on a container when its picture could not be had; it stays empty.
    static constexpr Event<> FAILED{"failed"};

    virtual ~IRemoteCacheService() = default;

    /// One of the two handlers is called, on a later frame. The document is never null.
    virtual void cacheXML(const QString& url, const Callback<Xml>& resultHandler,
                          const Callback<>& errorHandler = {}) = 0;

    /// Empties the container, or makes one, and puts the picture into it when it is there; a picture that is
    /// in memory, before the call returns. The empty address just clears the container.
    virtual Ref<Sprite> cacheImage(const QString& url, Ref<Sprite> container = {}) = 0;
};

[[nodiscard]] IRemoteCacheService& remoteCacheService();

} // namespace cardora
