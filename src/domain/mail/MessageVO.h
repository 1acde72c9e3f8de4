#pragma once

#include "domain/Amount.h"
#include "platform/core/Ref.h"

#include <QString>

#include <vector>

namespace cardora {

/// Something sent along with a message, which the player claims.
struct MailAttachment {
    QString name;
    Amount val;
    /// Written after the amount, where there is one.
    QString unit;
    /// The picture, under the user record's "CNDURL".
    QString pic;
};

/// One message of the mailbox, or of the dashboard. Its title and body are plain text, filled in from the
/// server's templates. The lists of one load share these records.
struct MessageVO {
    /// What `messageType` holds.
    static constexpr char PLAYER_MESSAGE[] = "0";
    static constexpr char DASHBOARD_MESSAGE[] = "1";

    QString id;
    QString message;
    /// Milliseconds of Unix time.
    qint64 date = 0;
    QString img;
    bool hasReaded = false;
    /// "103" or "2" from friends, "302" or "1" from the system.
    QString type;
    int dollId = 0;
    int UserId = 0;
    bool flag = false;
    QString messageType;
    /// 0 for the system, any other value for a player.
    int fromType = 0;
    QString msgTitle;
    std::vector<MailAttachment> attachs;
    bool hasGetAttachs = false;
    /// The time as the server words it.
    QString timeStr;

    /// Whether there is something left to claim.
    [[nodiscard]] bool hasUnclaimed() const { return !attachs.empty() && !hasGetAttachs; }
};

/// The row of the mailbox that was chosen.
struct MailRow {
    int index = -1;
    Ref<MessageVO> data;
};

} // namespace cardora
