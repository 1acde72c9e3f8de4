#pragma once

#include <QString>

namespace cardora::devserver {

[[nodiscard]] int levelOf(int experience);
/// The experience at which that level begins; the last level's for a level beyond it.
[[nodiscard]] int experienceFor(int level);
[[nodiscard]] QString titleOf(int experience);

/// What reaching a level pays, as the help's level table says: chips at every level, and a bonus at every
/// fifth.
[[nodiscard]] long long levelUpChips(int level);

} // namespace cardora::devserver
