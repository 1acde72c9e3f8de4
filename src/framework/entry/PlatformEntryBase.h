#pragma once

#include "framework/entry/PluginCallbacks.h"
#include "framework/module/ModuleManager.h"

#include <any>
#include <map>

namespace cardora {

class GameBase;
class ScreenNavigator;
class StartupLoadingNew;

/// The start-up sequence, from the empty stage to "INITIALIZE_COMPLETE". The game and its edition derive from
/// it and fill in the hooks. An entry lives for the whole run.
class PlatformEntryBase : public Owner {
public:
    /// Starts the framework and puts up the progress screen; the rest follows over the next frames.
    void start();

    /// The moment to show the first screen.
    virtual void onScreenNavigatorReady(ScreenNavigator&) {}

    template <class Function>
    void setPluginCallback(Key<Function> key, std::type_identity_t<Function> function) {
        _plugInCallback[key.name] = std::move(function);
    }

    template <class Function>
    void removePluginCallback(Key<Function> key) {
        _plugInCallback.erase(key.name);
    }

    /// Empty when the edition has set none.
    template <class Function>
    [[nodiscard]] Function getPluginCallback(Key<Function> key) const {
        const auto found = _plugInCallback.find(key.name);
        return found == _plugInCallback.end() ? Function() : std::any_cast<Function>(found->second);
    }

protected:
    /// The hooks, in the order in which they are called.
    virtual void onRegisterServiceProvider() {}
    [[nodiscard]] virtual Ref<StartupLoadingNew> getStartUpImageNew();
    virtual void onRegisterModules(ModuleManager&) {}
    [[nodiscard]] virtual Ref<GameBase> createGameRoot() = 0;

private:
    void loadStartUpAssets();
    void onProgress(double ratio);
    void progressCompleteHandler();

    ModuleManager _moduleManager;
    Ref<StartupLoadingNew> _startupImageNew;
    std::map<std::string_view, std::any> _plugInCallback;
};

} // namespace cardora
