#pragma once

#include <QString>

#include <vector>

namespace cardora {

/// A kind of cash table that this edition offers, with its texts.
struct RoomFlagVO {
    int flag = 0;
    QString text;
    QString describe;
};

/// The numbers by which the servers tell the kinds of cash table, and which of them this edition supports.
namespace RoomFlag {

enum : int {
    NORMAL = 1,
    QUICK = 2,
    RATION = 3,
    QUICK_AND_RATION = 4,
    DOUBLE_EXP = 5,
    DABI_NORMAL = 6,
    DABI_QUICK = 7,
    PRIVATE = 8,
    PRIVATE_PWD = 9,
    ROBOT_GUIDE = 10,
    DOUBLE_TP = 11,
    FIGHT = 12,
    MATCH_WEEK = 101,
    MATCH_MONTH = 102,
    MATCH_SENIOR = 103,
};

/// The configured flags that the language file has a name for; never `NORMAL`.
[[nodiscard]] const std::vector<RoomFlagVO>& supportFlags();
/// `NORMAL` and `QUICK` always are.
[[nodiscard]] bool isSupportFlag(int value);
/// The flag under which a table is shown.
[[nodiscard]] int toSupportFlag(int value);
[[nodiscard]] int toNormalOrFast(int value);

} // namespace RoomFlag

} // namespace cardora
