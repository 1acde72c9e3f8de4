#include "framework/service/cache/RemoteCacheService.h"

#include "framework/RuntimeInfo.h"
#include "framework/model/UserData.h"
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

/// Enough for the pictures of a page or two that the player goes back to.
constexpr qsizetype RECENT_BYTES = 512 * 1024;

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
    const XMLResultHandlerAdapter request{url, "xmlcache/" + md5(url), resultHandler, errorHandler,
                                          thisLogin().token()};
    localFileStorageService().readXmlFromLocalFile(
        request.filepath, {this, [this, request](const Xml& document) { onXmlFileRead(request, document); }});
}

void RemoteCacheService::onXmlFileRead(const XMLResultHandlerAdapter& request, const Xml& document) {
    if (request.login.expired())
        return;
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
    const auto kept = _inMemory.find(url);
    if (const auto texture = kept != _inMemory.end() ? kept->second.lock() : nullptr) {
        keepRecent(texture);
        show(*container, texture);
    } else if (!url.isEmpty()) {
        wait(container, url);
    }
    return container;
}

bool RemoteCacheService::isWaiting(const Ref<Sprite>& container, const QString& url) const {
    const auto load = _loads.find(url);
    return load != _loads.end() && std::ranges::any_of(load->second.waiting, [&](const auto& each) {
               return each.container.lock() == container && !each.login.expired();
           });
}

void RemoteCacheService::stopWaiting(const Ref<Sprite>& container) {
    for (auto& [url, load] : _loads)
        std::erase_if(load.waiting, [&](const auto& each) { return each.container.lock() == container; });
}

void RemoteCacheService::wait(const Ref<Sprite>& container, const QString& url) {
    auto& load = _loads[url];
    load.waiting.push_back({container, thisLogin().token()});
    if (load.handler)
        return;
    const Callback<QImage> finished{this,
                                    [this, url](const QImage& picture) { onPictureLoaded(url, picture); }};
    load.handler = make<ImageResultHandler>(url, "imgcache/" + md5(url), finished);
}

void RemoteCacheService::onPictureLoaded(const QString& url, const QImage& picture) {
    Ref<Texture> texture;
    if (!picture.isNull()) {
        texture = Texture::fromImage(picture, runtimeInfo().layoutScale(), url);
        std::erase_if(_inMemory, [](const auto& entry) { return entry.second.expired(); });
        _inMemory[url] = texture;
        keepRecent(texture);
    }

    // One at a time, since a listener may point a container that still waits at another picture.
    auto& waiting = _loads[url].waiting;
    while (!waiting.empty()) {
        const auto [container, login] = std::move(waiting.back());
        waiting.pop_back();
        if (const auto shown = container.lock(); shown && !login.expired())
            show(*shown, texture);
    }
    _loads.erase(url);
}

void RemoteCacheService::keepRecent(const Ref<Texture>& texture) {
    std::erase(_recent, texture);
    _recent.push_front(texture);
    qsizetype bytes = 0;
    const auto beyond = std::ranges::find_if(_recent, [&](const Ref<Texture>& each) {
        bytes += each->source().sizeInBytes();
        return bytes > RECENT_BYTES;
    });
    // The latest stays, however large.
    _recent.erase(std::max(beyond, std::next(_recent.begin())), _recent.end());
}

IRemoteCacheService& remoteCacheService() {
    static Immortal<RemoteCacheService> service;
    return *service;
}

} // namespace cardora
