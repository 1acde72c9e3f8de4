/*
 * Serves a task's icon from a kept texture, from the default image if its picture failed before,
 * or through a pooled loader. The first two fill the container before `addIcon` returns. A
 * download ends in `onLoaded` or `onFailed`, which lets `takeAwaited` decide whether the container
 * still wants the icon and then hands the loader to `release`. `_awaited` has one entry for each
 * container, so its latest request wins.
 */
#include "features/tasks/icons/TaskIconCache.h"

#include "domain/activity/TaskVO.h"
#include "features/tasks/icons/TaskIconLoader.h"
#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace cardora {

namespace {

constexpr auto ICON_FOLDER = "images/mobileTask/";

QString cacheKey(int taskId) {
    return "task-icon-" + QString::number(taskId);
}

QString iconAddress(const TaskVO& task) {
    // Task 12 without an `iconUrl` ends in `images/mobileTask/12.png`, while an `iconUrl` of
    // `chips.jpg` keeps its own ending.
    QString address = userField("CNDURL").toString() + ICON_FOLDER +
                      (task.iconUrl.isEmpty() ? QString::number(task.id) : task.iconUrl);
    if (!address.contains(".png") && !address.contains(".jpg"))
        address += ".png";
    return address;
}

/// What a task shows whose own icon cannot be had.
constexpr auto DEFAULT_ICON = "task-default-icon";

void fill(Sprite& container, const Ref<Image>& icon, double width, double height) {
    container.addChild(icon);
    icon->setSize(width, height);
    container.dispatchEventWith(TaskIconCache::COMPLETE);
}

void fill(Sprite& container, const Ref<Texture>& texture, double width, double height) {
    // A new image each time, since the texture is shared but a display object sits in one parent.
    fill(container, make<Image>(texture), width, height);
}

} // namespace

TaskIconCache& TaskIconCache::instance() {
    return Singleton::getInstance<TaskIconCache>();
}

void TaskIconCache::addIcon(const TaskVO& taskVO, const Ref<Sprite>& container, double imageWidth,
                            double imageHeight) {
    if (const auto cached = caches.find(cacheKey(taskVO.id)); cached != caches.end()) {
        // Drops an older request of this container, whose download would otherwise add a second
        // icon later.
        _awaited.erase(container.get());
        return fill(*container, *cached, imageWidth, imageHeight);
    }
    if (_broken.contains(taskVO.id)) {
        _awaited.erase(container.get());
        return fill(*container, make<Image>(DEFAULT_ICON), imageWidth, imageHeight);
    }
    // Replaces any earlier entry: when a container asks for task 3 and then for 8, the icon of 3
    // finds 8 awaited and is not shown.
    _awaited[container.get()] = {container, taskVO.id, thisLogin().token()};

    const Ref<TaskIconLoader> loader = loaderPool.retrive();
    loader->imageWidth = imageWidth;
    loader->imageHeight = imageHeight;
    loader->container = container;
    loader->taskId = taskVO.id;
    // Both handlers hold the loader that holds them, a circle which lasts until `release` clears
    // them.
    loader->completed.add({this, [this, loader](const QImage& picture) { onLoaded(loader, picture); }});
    loader->failed.add({this, [this, loader] { onFailed(loader); }});
    loader->load(iconAddress(taskVO));
}

// An icon that comes after its container was given another task is kept, but not shown there.
void TaskIconCache::onLoaded(const Ref<TaskIconLoader>& loader, const QImage& picture) {
    const Ref<Texture> texture = Texture::fromImage(picture);
    caches.insert(cacheKey(loader->taskId), texture);
    if (const auto& container = loader->container; container && takeAwaited(container, loader->taskId))
        fill(*container, texture, loader->imageWidth, loader->imageHeight);
    release(loader);
}

// A broken picture is not asked for again this run: the task shows the default icon instead.
void TaskIconCache::onFailed(const Ref<TaskIconLoader>& loader) {
    _broken.insert(loader->taskId);
    if (const auto& container = loader->container; container && takeAwaited(container, loader->taskId)) {
        // The container hears `IO_ERROR` first and then, from `fill`, `COMPLETE` for the default
        // icon.
        container->dispatchEventWith(IO_ERROR);
        fill(*container, make<Image>(DEFAULT_ICON), loader->imageWidth, loader->imageHeight);
    }
    release(loader);
}

bool TaskIconCache::takeAwaited(const Ref<Sprite>& container, int taskId) {
    const auto awaited = _awaited.find(container.get());
    if (awaited == _awaited.end())
        return false;
    // The map's key is a bare address, which a later sprite could come to share, so the weak
    // reference confirms that it is the same container.
    const bool isAwaited = awaited->second.container.lock() == container &&
                           awaited->second.taskId == taskId && !awaited->second.login.expired();
    // An entry for another task stays, because that task's own download has yet to claim it.
    if (isAwaited || !awaited->second.container.lock())
        _awaited.erase(awaited);
    return isAwaited;
}

void TaskIconCache::release(const Ref<TaskIconLoader>& loader) {
    // Handlers left on a pooled loader would run again for its next icon.
    loader->completed.clear();
    loader->failed.clear();
    loaderPool.recycle(loader);
}

} // namespace cardora
