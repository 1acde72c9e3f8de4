#pragma once

#include "devserver/base/Units.h"

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace cardora::devserver {

/// One message to the staff, as it arrived.
struct FeedbackMessage {
    int type = 0;
    QString content;
    QString url;
    QString key;
    qint64 unixTime = 0;
    Duration answerDue{};
};

/// An account's messages, the newest first. Their pictures come to the upload address of the login, which
/// the profile's photos share.
struct FeedbackBox {
    std::vector<FeedbackMessage> messages;
};

/// The messages of players who have not logged in, and how many each device sent on its last day.
struct EarlyFeedback {
    struct Day {
        QDate date;
        int count = 0;
    };
    std::vector<FeedbackMessage> messages;
    std::map<QString, Day> byDevice;
};

} // namespace cardora::devserver
