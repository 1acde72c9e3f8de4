/*
 * Keeps one image pool for each flag number.
 */
#include "util/PoolManager.h"

#include "platform/display/Image.h"

#include <map>

namespace cardora {

ObjectPool<Image>& PoolManager::getRoomFlag(int flag) {
    static Immortal<std::map<int, ObjectPool<Image>>> pools;
    const auto create = [flag] { return make<Image>("room-flag-" + QString::number(flag)); };
    // Builds a pool only for a new flag; map references survive later insertions.
    return pools->try_emplace(flag, create).first->second;
}

} // namespace cardora
