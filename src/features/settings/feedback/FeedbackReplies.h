#pragma once

#include <optional>

class QString;

namespace cardora::FeedbackReplies {

/// The `ret` of a JSON object, given as a number or as a numeric text; nothing for any other reply.
[[nodiscard]] std::optional<double> resultCode(const QString& reply);

/// A reply whose `ret` is 0. An empty or unreadable reply is not, nor a `ret` of false.
[[nodiscard]] bool isAccepted(const QString& reply);

} // namespace cardora::FeedbackReplies
