#pragma once

#include "devserver/base/Units.h"

#include <QDate>
#include <QString>

#include <map>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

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
    static constexpr std::string_view KEPT_AS = "feedback";

    std::vector<FeedbackMessage> messages;
};

void keep(Keeper& keeper, FeedbackBox& box);

/// The messages of players who have not logged in, and how many each device sent on its last day.
struct EarlyFeedback {
    static constexpr std::string_view KEPT_AS = "earlyFeedback";

    struct Day {
        QDate date;
        int count = 0;
    };
    std::vector<FeedbackMessage> messages;
    std::map<QString, Day> byDevice;
};

void keep(Keeper& keeper, EarlyFeedback& feedback);

} // namespace cardora::devserver
