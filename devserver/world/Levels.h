#pragma once

#include <QString>

namespace cardora::devserver {

[[nodiscard]] int levelOf(int experience);
[[nodiscard]] QString titleOf(int experience);

} // namespace cardora::devserver
