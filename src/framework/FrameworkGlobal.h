#pragma once

#include <QString>

namespace cardora {

class PlatformEntryBase;
class ScreenNavigator;

/// Where features find the application's entry and its screen navigator. Only the framework sets them.
class FrameworkGlobal {
public:
    /// Null until the game is launched.
    [[nodiscard]] static PlatformEntryBase* entry() { return _entry; }

    /// Null until the start-up pictures are loaded.
    [[nodiscard]] static ScreenNavigator* screenNavigator() { return _screenNavigator; }

    /// Empty until the first screen is shown.
    [[nodiscard]] static QString activeScreenID();

private:
    friend class GameBase;
    friend class PlatformEntryBase;

    static inline PlatformEntryBase* _entry = nullptr;
    static inline ScreenNavigator* _screenNavigator = nullptr;
};

} // namespace cardora
