#pragma once

#include "bench/Outcome.h"

#include <functional>

namespace cardora {

/// Runs `work` in a process forked from this one and gives back what it filled in, so that a scene meets a
/// fresh game, fresh storage and threads of its own, whatever ran before it. A process that ends without
/// handing its outcome over fails it.
[[nodiscard]] Outcome inAProcessOfItsOwn(const std::function<void(Outcome&)>& work);

} // namespace cardora
