#pragma once

#include "framework/module/ModuleBase.h"

#include <typeinfo>

namespace cardora {

/// Holds one module of each registered class, and initialises them in the order registered.
class ModuleManager {
public:
    /// A class that is registered already is ignored. After `initialize`, a new module starts at once.
    template <std::derived_from<ModuleBase> Module>
    void addModule() {
        if (!hasModule(typeid(Module)))
            add(make<Module>());
    }

    void initialize();

private:
    [[nodiscard]] bool hasModule(const std::type_info& type) const;
    void add(const Ref<ModuleBase>& module);

    std::vector<Ref<ModuleBase>> _modules;
    bool _initialized = false;
};

} // namespace cardora
