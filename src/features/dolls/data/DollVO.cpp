#include "features/dolls/data/DollVO.h"

#include "platform/core/Immortal.h"

namespace cardora {

DollVO::Shared& DollVO::shared() {
    static Immortal<Shared> shared;
    return *shared;
}

} // namespace cardora
