#pragma once

#include "platform/core/Event.h"
#include "platform/net/ImageLoader.h"

#include <deque>
#include <map>
#include <vector>

namespace cardora {

class BitmapdataPersistantWrapper;
class Sprite;
class Texture;

/// Fills containers with the pictures of gifts: from memory while any container shows them, else from a
/// cache file, else from the server. It loads one picture at a time and pauses between the steps, so that a
/// list of gifts never stalls a frame. The pictures are anybody's and outlive a login, but a container is
/// filled only while the login under which it asked lasts.
class GiftLoader : public Owner {
public:
    /// Dispatched on a container once it holds its picture.
    static constexpr Event<> COMPLETE{"complete"};

    /// Empties the container at once; the newest request for it wins. An id of 0 or less leaves it empty.
    static void loadAndSetGift(const Ref<Sprite>& container, const QString& giftId);

    GiftLoader();

private:
    /// A container that waits for the picture of a gift.
    struct Request {
        WeakRef<Sprite> container;
        QString giftId;
        OwnerToken login;
    };

    void request(const Ref<Sprite>& container, const QString& giftId);
    void runJob();
    void onCacheRead(const Ref<BitmapdataPersistantWrapper>& record);
    void download();
    void onLoaderComplete(const QImage& picture);
    void keepDownload(const QImage& picture);
    void keepTexture(const QImage& picture);
    void onGiftReady();
    void processNextInQueue();

    std::map<QString, WeakRef<Texture>> _giftIdTextureMapping;
    /// The picture just loaded, held until the containers that wait for it have it.
    Ref<Texture> _ready;
    /// A container goes on waiting after a failed load, and is filled if a later one succeeds.
    std::vector<Request> _waiting;
    /// Gift ids; the first is being loaded.
    std::deque<QString> _loadQueue;
    ImageLoader _loader;
};

} // namespace cardora
