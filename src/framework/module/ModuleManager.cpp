/*
 * Keeps the modules in the order added and starts each one, late arrivals at once.
 */
#include "framework/module/ModuleManager.h"

#include "platform/core/Faults.h"

#include <algorithm>

namespace cardora {

void ModuleManager::initialize() {
    _initialized = true;
    // Walks a copy, since a module's `initialize` may add another; `add` starts that one itself.
    for (const auto& waiting : std::vector(_modules))
        Faults::guard([&] { waiting->initialize(); });
}

bool ModuleManager::hasModule(const std::type_info& type) const {
    return std::ranges::any_of(_modules, [&](const auto& held) { return typeid(*held.get()) == type; });
}

void ModuleManager::add(const Ref<ModuleBase>& module) {
    _modules.push_back(module);
    if (_initialized)
        module->initialize();
}

} // namespace cardora
