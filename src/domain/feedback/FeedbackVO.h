#pragma once

#include "domain/Lists.h"

#include <QDateTime>

namespace cardora {

class Value;

/// One of the player's messages to the staff, with their reply once there is one. An unknown date is invalid.
struct FeedbackVO {
    FeedbackVO() = default;
    explicit FeedbackVO(const Value& entry);

    [[nodiscard]] static RecordList<FeedbackVO> listFrom(const Value& entries);

    [[nodiscard]] bool hasReply() const { return replyDate.isValid(); }
    [[nodiscard]] QString status() const;

    QString userFeedback;
    QDateTime sendDate;
    QString adminReply;
    QDateTime replyDate;
};

} // namespace cardora
