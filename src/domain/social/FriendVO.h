#pragma once

#include "domain/Amount.h"

#include <QString>

namespace cardora {

class Value;

/// One friend of the player. Lists share these records, and tell them apart by identity.
struct FriendVO {
    enum Status : int { STATUS_AT_PLAY = 1, STATUS_ON_LINE = 2, STATUS_OFF_LINE = 3 };
    enum TableType : int { CASH = 1, PROFESSIONAL = 2, TOURNAMENT = 3, KNOCKOUT = 4, PROMOTION = 5 };

    /// Fills the record from an object of the friend list.
    void parse(const Value& row);
    /// Whether the player may follow this friend to the table.
    [[nodiscard]] bool isSupportTable() const;

    int uid = 0;
    QString name;
    /// The site id.
    QString pid;
    qint64 chip = 0;
    qint64 experience = 0;
    qint64 achievement = 0;
    Status status{};
    int vip = 0;
    bool isPlatFriend = false;
    int level = 0;
    int win = 0;
    int lose = 0;
    QString hometown;
    /// "m" for a man.
    QString sex;
    /// The number of a built-in face, or the address of a photo.
    QString image;
    int offLineDays = 0;

    /// The table, for a friend who is at play.
    QString tableName;
    int tid = 0;
    QString ip;
    int port = 0;
    TableType tableType{};
    int tableLevel = 0;
    int roomFlag = 0;
    qint64 smallBlind = 0;

    QString title;
    /// Marks for lists: picked, and already invited.
    bool flag = false;
    bool isOperate = false;
    bool isMobile = false;
    /// The chips that one gift sends, and the number of gifts still allowed.
    Amount sendChipLimit;
    int sendChipTimes = 0;

private:
    void parseTable(const Value& row);
};

} // namespace cardora
