#pragma once

/// The lists by which the features take their place in the game, each in a file of its own. Their order
/// matters.
namespace cardora {

class ModuleManager;
class ScreenNavigator;

void registerEditionServices();
void registerModules(ModuleManager& manager);
void registerScreens(ScreenNavigator& navigator);

/// Starts the hub and the pop-up bases, and tells the hub how to open the features' pop-ups.
void registerPopUps();

} // namespace cardora
