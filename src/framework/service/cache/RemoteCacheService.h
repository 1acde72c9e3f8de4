#pragma once

#include "framework/service/IRemoteCacheService.h"

#include <deque>
#include <map>

class QImage;

namespace cardora {

class ImageResultHandler;
class Texture;

/// Keeps each download in a file named after the digest of its address. A picture stays in memory while
/// anything shows it, and the pictures shown last a while after; any other is read from its file again. A
/// file that turns out to be damaged is dropped and downloaded again. What a login asks for reaches only
/// that login: a container asked for under one that has ended is not filled, though its picture is kept.
class RemoteCacheService : public IRemoteCacheService, public Owner {
public:
    void cacheXML(const QString& url, const Callback<Xml>& resultHandler,
                  const Callback<>& errorHandler = {}) override;
    Ref<Sprite> cacheImage(const QString& url, Ref<Sprite> container = {}) override;

private:
    struct XMLResultHandlerAdapter {
        QString url;
        QString filepath;
        Callback<Xml> targetResultHandler;
        Callback<> targetErrorHandler;
        OwnerToken login;
    };

    struct Waiting {
        WeakRef<Sprite> container;
        OwnerToken login;
    };

    struct PictureLoad {
        Ref<ImageResultHandler> handler;
        std::vector<Waiting> waiting;
    };

    void onXmlFileRead(const XMLResultHandlerAdapter& request, const Xml& document);
    static void onXmlDownloaded(const XMLResultHandlerAdapter& request, const QString& reply);

    [[nodiscard]] bool isWaiting(const Ref<Sprite>& container, const QString& url) const;
    void stopWaiting(const Ref<Sprite>& container);
    void wait(const Ref<Sprite>& container, const QString& url);
    void onPictureLoaded(const QString& url, const QImage& picture);
    void keepRecent(const Ref<Texture>& texture);

    // Both by address.
    std::map<QString, WeakRef<Texture>> _inMemory;
    std::map<QString, PictureLoad> _loads;
    /// The pictures shown last, the latest first, within a budget.
    std::deque<Ref<Texture>> _recent;
};

} // namespace cardora
