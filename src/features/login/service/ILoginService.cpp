#include "features/login/service/ILoginService.h"

#include "framework/service/ServiceLocator.h"

#include <algorithm>

namespace cardora {

Ref<ILoginService> findLoginService(const QString& id) {
    const auto services = ServiceLocator::findService<ILoginService>();
    const auto found = std::ranges::find(services, id, &ILoginService::id);
    return found == services.end() ? nullptr : *found;
}

} // namespace cardora
