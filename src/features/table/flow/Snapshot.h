#pragma once

#include "platform/core/Ref.h"

namespace cardora {

struct HandState;
struct LoginSuccData;

/// Lays a table out as the server describes it at a login, which may come in the middle of a hand.
void showSnapshot(const Ref<LoginSuccData>& table, HandState& hand);

} // namespace cardora
