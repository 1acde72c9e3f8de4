#include "features/settings/feedback/FeedbackReplies.h"

#include "platform/core/Value.h"

namespace cardora::FeedbackReplies {

// A Boolean would read as 0 or 1, and a false is no acceptance.
std::optional<double> resultCode(const QString& reply) {
    const Value code = Value::parse(reply)["ret"];
    return code.isNumber() || code.isString() ? code.number() : std::nullopt;
}

bool isAccepted(const QString& reply) {
    return resultCode(reply) == 0;
}

} // namespace cardora::FeedbackReplies
