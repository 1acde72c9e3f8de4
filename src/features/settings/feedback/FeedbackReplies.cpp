#include "features/settings/feedback/FeedbackReplies.h"

#include "platform/core/Value.h"

namespace cardora::FeedbackReplies {

bool isAccepted(const QString& reply) {
    return Value::parse(reply)["ret"].number() == 0;
}

} // namespace cardora::FeedbackReplies
