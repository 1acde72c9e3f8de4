#pragma once

#include "devserver/base/Units.h"

#include <QByteArray>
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

/// A picture that came to the upload address.
struct UploadedPicture {
    QString fileName;
    QByteArray content;
    QString key;
};

/// An account's messages, the newest first, and its pictures in the order they came.
struct FeedbackBox {
    std::vector<FeedbackMessage> messages;
    std::vector<UploadedPicture> pictures;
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
