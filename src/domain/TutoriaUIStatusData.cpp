/*
 * Tells from the shared model whether the tutorial is running; without a status, it is not.
 */
#include "domain/TutoriaUIStatusData.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

namespace cardora {

bool isTutoriaRunning() {
    const auto status = model().getData(ModelKeys::USER_IN_TUTOTIA);
    return status && status->isStart;
}

} // namespace cardora
