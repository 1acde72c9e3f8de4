#pragma once

#include "platform/net/ImageLoader.h"

namespace cardora {

class Sprite;
struct TaskVO;

/// A picture loader that remembers, for the icon under way, where it goes and at what size.
class TaskIconLoader : public ImageLoader {
public:
    /// Icons are anybody's: the cache ties the containers that wait for them to the login instead.
    TaskIconLoader() : ImageLoader(nullptr) {}

    double imageWidth = 0;
    double imageHeight = 0;
    Ref<Sprite> container;
    int taskId = 0;

    /// Ready for the next icon.
    void recycle() {
        close();
        container.reset();
        taskId = 0;
    }
};

} // namespace cardora
