#pragma once

#include "domain/notices/DialogRequest.h"

namespace cardora {

/// A dialog's callback that runs `action` when the player confirms, and does nothing for any other answer.
[[nodiscard]] Callback<DialogCallback> onConfirm(const Callback<>& action);

/// Opens the dialog with its own labels; `action` runs when the player confirms.
void askToConfirm(DialogRequest question, const Callback<>& action);

/// Puts the text of that id to the player, with the usual two buttons and the usual title unless one is
/// named.
void askToConfirm(const char* textId, const Callback<>& action, const char* titleId = nullptr);

} // namespace cardora
