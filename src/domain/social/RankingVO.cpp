/*
 * Builds a ranking row from a server object, choosing the ranked figure by the measure. The place
 * numbers are not read here and stay 0.
 */
#include "domain/social/RankingVO.h"

#include "platform/core/Value.h"

namespace cardora {

namespace {

qint64 measured(const Value& row, RankingVO::Measure measure) {
    if (measure == RankingVO::Measure::Level)
        return row["level"].toLong(1);
    if (measure == RankingVO::Measure::Achievements)
        return row["ach"].toLong();
    // A `score` of 0 counts as not given, and the row falls back to `money`.
    const qint64 score = row["score"].toLong();
    return score != 0 ? score : row["money"].toLong();
}

// Rounds down: 1 win and 2 losses give 100 / 3 = 33. Without a `lose` field, or with no games
// played, the result is 0, which also avoids dividing by zero. The 64-bit type keeps `won * 100`
// from overflowing.
int percentWon(const Value& row) {
    const qint64 won = row["win"].toInt();
    const qint64 played = won + row["lose"].toInt();
    return row["lose"].exists() && played > 0 ? int(won * 100 / played) : 0;
}

RankingVO::Trend trendOf(int stat) {
    switch (stat) {
    case 1: return RankingVO::Trend::Up;
    case -1: return RankingVO::Trend::Down;
    default: return RankingVO::Trend::Steady;
    }
}

} // namespace

RankingVO::RankingVO(const Value& row, Measure measure)
    : uid(row["uid"].toInt()), measure(measure), chipTotal(measured(row, measure)),
      siteid(row["siteid"].toString()), nick(row["nick"].toString()), img(row["img"].toString()),
      levelName(row["title"].toString()), level(row["level"].toInt(1)), winPercent(percentWon(row)),
      upOrDown(trendOf(row["stat"].toInt())), ach(row["ach"].toInt()) {
    // One missing key leaves all three at their defaults, so a partial address is never stored.
    if (row["ip"].exists() && row["port"].exists() && row["tid"].exists()) {
        ip = row["ip"].toString();
        port = row["port"].toInt();
        tid = row["tid"].toInt();
    }
}

} // namespace cardora
