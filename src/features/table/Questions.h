#pragma once

#include "domain/notices/DialogRequest.h"

namespace cardora {

/// A dialog's callback that runs `action` when the player confirms.
[[nodiscard]] Callback<DialogCallback> onConfirm(const Callback<>& action);

/// Puts the text of that id to the player, with the usual two buttons.
void askToConfirm(const char* textId, const Callback<>& action);

} // namespace cardora
