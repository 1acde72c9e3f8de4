/*
 * Puts a yes-or-no question to the player by sending a dialog request as an event through the
 * context, with the action wrapped so that only a confirmation runs it.
 */
#include "util/Questions.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"

namespace cardora {

// The action has an owner of its own, and does nothing once that is gone.
Callback<DialogCallback> onConfirm(const Callback<>& action) {
    // The context owns the wrapper, so it does not depend on the asker's lifetime.
    return {&context(), [action](DialogCallback answer) {
                if (answer == DialogCallback::CONFIRM)
                    action();
            }};
}

void askToConfirm(DialogRequest question, const Callback<>& action) {
    // Replaces whatever callback the request brought along.
    question.callback = onConfirm(action);
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, question);
}

void askToConfirm(const char* textId, const Callback<>& action, const char* titleId) {
    askToConfirm({.message = Localization::getText(textId),
                  .title = titleId ? Localization::getText(titleId) : QString(),
                  .confirm = Localization::getText("COMMON.CONFIRM"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 action);
}

} // namespace cardora
