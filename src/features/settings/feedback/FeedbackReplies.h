#pragma once

class QString;

namespace cardora::FeedbackReplies {

/// A JSON object whose `ret` is 0, as a number or as a numeric text. An empty or unreadable reply is not.
[[nodiscard]] bool isAccepted(const QString& reply);

} // namespace cardora::FeedbackReplies
