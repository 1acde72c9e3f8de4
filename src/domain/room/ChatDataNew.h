#pragma once

#include <QString>

namespace cardora {

/// A line of chat that names its sender and receiver by user id.
struct ChatDataNew {
    static constexpr int USER_TO_TABLE = 0;

    int messageType = USER_TO_TABLE;
    int senderTid = 0;
    int receiverTid = 0;
    int senderUid = 0;
    QString senderName;
    int receiverUid = 0;
    QString receiverName;
    QString message;
};

} // namespace cardora
