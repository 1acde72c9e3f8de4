#pragma once

#include "platform/core/Callback.h"

#include <QString>

#include <optional>

namespace cardora {

enum class TextAlign;

/// How the player answered a dialog.
enum class DialogCallback { CONFIRM, CANCEL, CLOSE };

/// A message box to open. An empty title or confirm label takes the usual text; an empty cancel label leaves
/// that button out.
struct DialogRequest {
    QString message;
    QString title;
    QString confirm;
    QString cancel;
    Callback<DialogCallback> callback;
    bool cancelSP = false;

    /// The dialog's width in screen pixels.
    std::optional<double> widthSP;
    std::optional<TextAlign> alignSP;

    /// A question asked again and again, such as the servers' call to a tournament, stands once: a dialog
    /// opened while another of the same key is shown replaces it, or is not opened at all with the same
    /// words.
    QString standsOnceAs;
};

/// The dialog for a lost connection, with a picture beside its message. Closing it counts as cancelling.
struct NetworkDialogRequest {
    DialogRequest dialog;

    /// The picture's name in the main atlas.
    QString myTexture;
};

} // namespace cardora
