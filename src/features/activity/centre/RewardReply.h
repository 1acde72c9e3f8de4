#pragma once

#include "domain/notices/DialogRequest.h"

#include <optional>

namespace cardora {

class Value;
struct ActivityNewestVO;

/// What an activity's reward address answers: changes to the activity, and a dialog whose buttons may lead on
/// to further button codes.
namespace RewardReply {

/// A further step that a dialog button asks for.
struct Step {
    int code = 0;
    QString url;
    QString type;
};

/// The steps of the three buttons, where the reply names them.
struct Steps {
    std::optional<Step> confirm;
    std::optional<Step> cancel;
    std::optional<Step> close;

    [[nodiscard]] bool any() const { return confirm || cancel || close; }
    [[nodiscard]] const std::optional<Step>& of(DialogCallback answer) const;
};

[[nodiscard]] Steps stepsOf(const Value& reply);

/// Takes the reply's new label, progress and target into the activity. A target of 0 marks it attended and
/// takes its button away.
void applyTo(ActivityNewestVO& activity, const Value& reply);

/// The dialog that shows a reply: a text is its message, an object gives its texts.
[[nodiscard]] DialogRequest dialogOf(const Value& reply);

} // namespace RewardReply

} // namespace cardora
