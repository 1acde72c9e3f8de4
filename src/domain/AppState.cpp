/*
 * Reads the background flag from the shared model at each call.
 */
#include "domain/AppState.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

namespace cardora {

bool isAppDeactivated() {
    return model().getData(ModelKeys::APP_DEACTIVATE);
}

} // namespace cardora
