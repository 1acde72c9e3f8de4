#include "devserver/world/Levels.h"

#include <algorithm>
#include <array>

namespace cardora::devserver {

namespace {

struct Level {
    int from;
    const char* title;
};

// The same as the level list of the client's language file.
constexpr auto LEVELS = std::to_array<Level>({
    {0, "Tân thủ"},
});

} // namespace

int levelOf(int experience) {
    const auto next = std::ranges::upper_bound(LEVELS, experience, {}, &Level::from);
    return std::max(1, static_cast<int>(next - LEVELS.begin()));
}

QString titleOf(int experience) {
    return LEVELS[levelOf(experience) - 1].title;
}

} // namespace cardora::devserver
