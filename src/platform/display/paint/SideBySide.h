#pragma once

#include <functional>

namespace cardora {

/// Calls `work` once for each number below `count`, on this thread and on a few others side by side, and
/// returns when every call has. The calls must touch nothing that another call writes.
void sideBySide(int count, const std::function<void(int)>& work);

} // namespace cardora
