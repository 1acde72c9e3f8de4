#include "framework/service/cache/RemoteCacheService.h"

#include "framework/RuntimeInfo.h"
#include "framework/service/IHttpService.h"
#include "framework/service/ILocalFileStorageService.h"
#include "framework/service/cache/ImageResultHandler.h"
#include "platform/core/Digest.h"
#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace cardora {

namespace {

void show(Sprite& container, const Ref<Texture>& texture) {
    container.removeChildren();
    if (texture)
        container.add<Image>(texture);
    Faults::guard([&] {
        container.dispatchEventWith(texture ? IRemoteCacheService::COMPLETE : IRemoteCacheService::FAILED);
    });
}

} // namespace

void RemoteCacheService::cacheXML(const QString& url, const Callback<Xml>& resultHandler,
                                  const Callback<>& errorHandler) {
    const XMLResultHandlerAdapter request{url, "xmlcache/" + md5(url), resultHandler, errorHandler};
    localFileStorageService().readXmlFromLocalFile(
        request.filepath, {this, [this, request](const Xml& document) { onXmlFileRead(request, document); }});
}

void RemoteCacheService::onXmlFileRead(const XMLResultHandlerAdapter& request, const Xml& document) {
    if (document) {
        request.targetResultHandler(document);
        return;
    }
    Files::remove(request.filepath);
    const auto onReply = [request](const QString& reply) { onXmlDownloaded(request, reply); };
    httpService().GET_URL_WITHOUT_DEFAULT_PARAMS(request.url, {this, onReply}, request.targetErrorHandler,
                                                 request.targetErrorHandler);
}

void RemoteCacheService::onXmlDownloaded(const XMLResultHandlerAdapter& request, const QString& reply) {
    const auto document = Xml::parse(reply.toUtf8());
    if (!document) {
        request.targetErrorHandler();
        return;
    }
    localFileStorageService().writeXmlToLocalFile(document, request.filepath);
    request.targetResultHandler(document);
}

Ref<Sprite> RemoteCacheService::cacheImage(const QString& url, Ref<Sprite> container) {
    if (!container)
        container = make<Sprite>();
    container->removeChildren();
    if (isWaiting(container, url))
        return container;
    stopWaiting(container);
    if (const auto cached = _textureCache.find(url); cached != _textureCache.end())
        show(*container, cached->second);
    else if (!url.isEmpty())
        wait(container, url);
    return container;
}

bool RemoteCacheService::isWaiting(const Ref<Sprite>& container, const QString& url) const {
    const auto load = _loads.find(url);
    return load != _loads.end() && std::ranges::any_of(load->second.waiting, [&](const auto& each) {
               return each.lock() == container;
           });
}

void RemoteCacheService::stopWaiting(const Ref<Sprite>& container) {
    for (auto& [url, load] : _loads)
        std::erase_if(load.waiting, [&](const auto& each) { return each.lock() == container; });
}

void RemoteCacheService::wait(const Ref<Sprite>& container, const QString& url) {
    auto& load = _loads[url];
    load.waiting.push_back(container);
    if (load.handler)
        return;
    const Callback<QImage> finished{this,
                                    [this, url](const QImage& picture) { onPictureLoaded(url, picture); }};
    load.handler = make<ImageResultHandler>(url, "imgcache/" + md5(url), finished);
}

void RemoteCacheService::onPictureLoaded(const QString& url, const QImage& picture) {
    Ref<Texture> texture;
    if (!picture.isNull())
        texture = _textureCache[url] = Texture::fromImage(picture, runtimeInfo().layoutScale(), url);

    // One at a time, since a listener may point a container that still waits at another picture.
    auto& waiting = _loads[url].waiting;
    while (!waiting.empty()) {
        const auto container = waiting.back().lock();
        waiting.pop_back();
        if (container)
            show(*container, texture);
    }
    _loads.erase(url);
}

IRemoteCacheService& remoteCacheService() {
    static Immortal<RemoteCacheService> service;
    return *service;
}

} // namespace cardora
