/*
 * Serves requests for gift pictures through a queue of ids and a separate list of waiting
 * containers. A texture still in memory fills its container at once; otherwise the id is queued,
 * and `runJob` tries the cache file, then `download` the server. Both ways meet in `keepTexture`,
 * after which `onGiftReady` fills the containers waiting for that id and `processNextInQueue`
 * moves on. The id being loaded stays at the front of the queue through all these steps, since
 * each reads it from there. Every path must therefore end in exactly one `processNextInQueue`, or
 * the queue stands still.
 */
#include "ui/photos/GiftLoader.h"

#include "domain/ModelKeys.h"
#include "domain/gifts/GiftPictureNames.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ILocalFileStorageService.h"
#include "framework/service/cache/BitmapdataPersistantWrapper.h"
#include "framework/support/Singleton.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr int PAUSE_FRAMES = 2;
constexpr QRect LARGEST_PICTURE{0, 0, 128, 128};
constexpr double DESIGN_PIXELS_PER_PIXEL = 0.8;

bool namesAGift(const QString& giftId) {
    return !giftId.isEmpty() && Value(giftId).toNumber(1) > 0;
}

/// The id becomes part of a file's path, and must not lead out of its folder.
bool isSafeInPath(const QString& giftId) {
    return !giftId.contains('/') && !giftId.contains('\\') && !giftId.contains("..");
}

QString giftKey(const QString& giftId) {
    return "GIFT_" + giftId;
}

// The locale is part of the folder, so each language keeps its own pictures: gift 12 under a
// locale "en" is kept in "giftcache_en/GIFT_12.cache".
QString cachePath(const QString& giftId) {
    return "giftcache_" + Localization::currentLocaleId() + '/' + giftKey(giftId) + ".cache";
}

QString pictureFile(const QString& giftId) {
    const auto names = model().getData(ModelKeys::GIFT_ID_FILE_MAPPING);
    // A gift without a mapped name, or asked for before there is a mapping, falls back to its id,
    // as in "12.png".
    const QString name = names ? names->byGiftId.value(giftId) : QString();
    return (name.isEmpty() ? giftId : name) + ".png";
}

void fill(Sprite& container, const Ref<Texture>& texture) {
    container.removeChildren();
    container.add<Image>(texture);
    container.dispatchEventWith(GiftLoader::COMPLETE);
}

} // namespace

void GiftLoader::loadAndSetGift(const Ref<Sprite>& container, const QString& giftId) {
    Singleton::getInstance<GiftLoader>().request(container, giftId);
}

GiftLoader::GiftLoader() : _loader(nullptr) {
    _loader.completed.add({this, &GiftLoader::onLoaderComplete});
    _loader.failed.add({this, &GiftLoader::processNextInQueue});
}

void GiftLoader::request(const Ref<Sprite>& container, const QString& giftId) {
    // Drops the container's earlier request, so that a slower picture cannot replace a newer one,
    // and clears out requests whose container or login is gone.
    std::erase_if(_waiting, [&](const Request& earlier) {
        return earlier.container.expired() || earlier.login.expired() ||
               earlier.container.lock() == container;
    });
    // Held before the container lets go of it, as it may be the picture that the container showed.
    const auto loaded = _giftIdTextureMapping.find(giftId);
    const auto inMemory = loaded != _giftIdTextureMapping.end() ? loaded->second.lock() : nullptr;
    container->removeChildren();
    if (!namesAGift(giftId) || !isSafeInPath(giftId))
        return;

    if (inMemory) {
        // This dispatches `COMPLETE` before the request returns, so a listener has to be added to
        // the container beforehand.
        fill(*container, inMemory);
        return;
    }

    _waiting.push_back({container, giftId, thisLogin().token()});
    // One load serves all containers that wait for the same gift, so its id is queued once.
    if (std::ranges::find(_loadQueue, giftId) != _loadQueue.end())
        return;
    _loadQueue.push_back(giftId);
    // A size of 1 means that the queue was empty and nothing is running. Otherwise the job ahead
    // starts this one when it ends.
    if (_loadQueue.size() == 1)
        runJob();
}

void GiftLoader::runJob() {
    localFileStorageService().readObjectFromLocalFile<BitmapdataPersistantWrapper>(
        cachePath(_loadQueue.front()), {this, &GiftLoader::onCacheRead});
}

void GiftLoader::onCacheRead(const Ref<BitmapdataPersistantWrapper>& record) {
    if (record && !record->bitmapdata.isNull())
        keepTexture(record->bitmapdata);
    else
        download();
}

void GiftLoader::download() {
    const QString folder = userField("SWFURL").toString();
    // Without a folder the gift is given up for now. Its requests stay in `_waiting`, and a later
    // request can queue the id again.
    if (folder.isEmpty())
        processNextInQueue();
    else
        _loader.load(folder + pictureFile(_loadQueue.front()));
}

void GiftLoader::onLoaderComplete(const QImage& picture) {
    taskExecutor().callLaterForTheRun<QImage>({this, &GiftLoader::keepDownload}, PAUSE_FRAMES,
                                              picture.copy(picture.rect() & LARGEST_PICTURE));
}

void GiftLoader::keepDownload(const QImage& picture) {
    keepTexture(picture);
    localFileStorageService().writeObjectToLocalFile(make<BitmapdataPersistantWrapper>(picture),
                                                     cachePath(_loadQueue.front()));
}

void GiftLoader::keepTexture(const QImage& picture) {
    const QString& giftId = _loadQueue.front();
    // The map holds weak references, so without `_ready` the texture would be gone before
    // `onGiftReady` runs.
    _ready = Texture::fromImage(picture, layoutScale(DESIGN_PIXELS_PER_PIXEL), giftKey(giftId));
    // Entries whose texture no longer lives are swept out here, which keeps the map from growing
    // with every gift ever shown.
    std::erase_if(_giftIdTextureMapping, [](const auto& entry) { return entry.second.expired(); });
    _giftIdTextureMapping[giftId] = _ready;
    taskExecutor().callLaterForTheRun({this, &GiftLoader::onGiftReady}, PAUSE_FRAMES);
}

void GiftLoader::onGiftReady() {
    const QString giftId = _loadQueue.front();
    // A container's listener may make new requests, so the list is searched afresh each time.
    const auto nextWaiting = [&] { return std::ranges::find(_waiting, giftId, &Request::giftId); };
    for (auto next = nextWaiting(); next != _waiting.end(); next = nextWaiting()) {
        const auto container = next->container.lock();
        const bool asked = !next->login.expired();
        // The request is taken off the list before the container is filled, as a listener's new
        // request may change the list and invalidate the iterator.
        _waiting.erase(next);
        if (container && asked)
            fill(*container, _ready);
    }
    _ready = nullptr;
    processNextInQueue();
}

void GiftLoader::processNextInQueue() {
    // The next id is at the front throughout the pause, so a request arriving meanwhile finds the
    // queue occupied and does not start a second job.
    _loadQueue.pop_front();
    if (!_loadQueue.empty())
        taskExecutor().callLaterForTheRun({this, &GiftLoader::runJob}, PAUSE_FRAMES);
}

} // namespace cardora
