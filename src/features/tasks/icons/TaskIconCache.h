#pragma once

#include "framework/support/ObjectPool.h"
#include "platform/core/Event.h"
#include "platform/core/Owner.h"

#include <QHash>

#include <map>
#include <set>

namespace cardora {

class Sprite;
class TaskIconLoader;
class Texture;
struct TaskVO;

/// Puts a daily task's icon into a container: downloaded from the picture server the first time, and kept
/// as a texture for the rest of the run. The container then tells of the picture; where it cannot be had the
/// container tells of the failure and shows the default icon.
class TaskIconCache : public Owner {
public:
    /// Dispatched on the container once the icon is in it; at once, inside `addIcon`, for a kept one.
    static constexpr Event<> COMPLETE{"complete"};
    static constexpr Event<> IO_ERROR{"ioError"};

    [[nodiscard]] static TaskIconCache& instance();

    /// Sizes in screen pixels.
    void addIcon(const TaskVO& taskVO, const Ref<Sprite>& container, double imageWidth, double imageHeight);

private:
    void onLoaded(const Ref<TaskIconLoader>& loader, const QImage& picture);
    void onFailed(const Ref<TaskIconLoader>& loader);
    void release(const Ref<TaskIconLoader>& loader);
    /// Whether the container still waits for that task's icon, which it then no longer does.
    bool takeAwaited(const Ref<Sprite>& container, int taskId);

    /// The task whose icon each container waits for: a row given another task meanwhile waits for that one.
    /// The icon is kept for the run, but shown only while the login under which it was asked for lasts.
    struct Awaited {
        WeakRef<Sprite> container;
        int taskId = 0;
        OwnerToken login;
    };

    QHash<QString, Ref<Texture>> caches;
    ObjectPool<TaskIconLoader> loaderPool;
    std::map<const Sprite*, Awaited> _awaited;
    /// The tasks whose picture could not be had.
    std::set<int> _broken;
};

} // namespace cardora
