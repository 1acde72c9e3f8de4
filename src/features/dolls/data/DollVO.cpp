/*
 * Keeps the event-wide doll texts in one function static, built on first use.
 */
#include "features/dolls/data/DollVO.h"

#include "framework/model/LoginState.h"
#include "platform/core/Immortal.h"

namespace cardora {

DollVO::Shared& DollVO::shared() {
    static Immortal<LoginState<Shared>> shared;
    return **shared;
}

} // namespace cardora
