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
    QString address = userField("CNDURL").toString() + ICON_FOLDER +
                      (task.iconUrl.isEmpty() ? QString::number(task.id) : task.iconUrl);
    if (!address.contains(".png") && !address.contains(".jpg"))
        address += ".png";
    return address;
}

void fill(Sprite& container, const Ref<Texture>& texture, double width, double height) {
    const auto icon = container.add<Image>(texture);
    icon->setSize(width, height);
    container.dispatchEventWith(TaskIconCache::COMPLETE);
}

} // namespace

TaskIconCache& TaskIconCache::instance() {
    return Singleton::getInstance<TaskIconCache>();
}

void TaskIconCache::addIcon(const TaskVO& taskVO, const Ref<Sprite>& container, double imageWidth,
                            double imageHeight) {
    if (const auto cached = caches.find(cacheKey(taskVO.id)); cached != caches.end()) {
        _awaited.erase(container.get());
        return fill(*container, *cached, imageWidth, imageHeight);
    }
    _awaited[container.get()] = {container, taskVO.id};

    const Ref<TaskIconLoader> loader = loaderPool.retrive();
    loader->imageWidth = imageWidth;
    loader->imageHeight = imageHeight;
    loader->container = container;
    loader->taskId = taskVO.id;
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

void TaskIconCache::onFailed(const Ref<TaskIconLoader>& loader) {
    if (const auto& container = loader->container; container && takeAwaited(container, loader->taskId))
        container->dispatchEventWith(IO_ERROR);
    release(loader);
}

bool TaskIconCache::takeAwaited(const Ref<Sprite>& container, int taskId) {
    const auto awaited = _awaited.find(container.get());
    if (awaited == _awaited.end())
        return false;
    const bool isAwaited = awaited->second.container.lock() == container && awaited->second.taskId == taskId;
    if (isAwaited || !awaited->second.container.lock())
        _awaited.erase(awaited);
    return isAwaited;
}

void TaskIconCache::release(const Ref<TaskIconLoader>& loader) {
    loader->completed.clear();
    loader->failed.clear();
    loaderPool.recycle(loader);
}

} // namespace cardora
