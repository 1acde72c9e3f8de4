#pragma once

#include <QString>

namespace cardora {

class Value;

/// One row of a ranking.
struct RankingVO {
    enum class Measure { Chips, Level, Achievements };
    enum class Trend { Steady, Up, Down };

    RankingVO() = default;
    explicit RankingVO(const Value& row, Measure measure = Measure::Chips);

    int rankingNo = 0;
    int uid = 0;
    /// The unit in which `chipTotal` is written.
    Measure measure = Measure::Chips;
    /// What the row is ranked by: chips, the level or the number of achievements.
    qint64 chipTotal = 0;
    QString siteid;
    QString nick;
    /// The number of a built-in face, or the address of a photo.
    QString img;
    QString levelName;
    int level = 0;
    int winPercent = 0;
    Trend upOrDown = Trend::Steady;
    /// The place among friends, from 1; 0 in a world ranking.
    int friendRanking = 0;
    int ach = 0;
    /// The table at which the player sits: all three, or none.
    QString ip;
    int port = 0;
    int tid = 0;
};

} // namespace cardora
