#pragma once

#include "domain/Lists.h"
#include "domain/social/RankingVO.h"

namespace cardora::FriendRanking {

/// A friend ranking shows this many rows.
inline constexpr int LENGTH = 30;

/// Where the player stands among the friends, and the row that the gap sentence measures against: the
/// player's own for the first place, the last row shown for a place beyond it, else the row just above.
struct Placement {
    int ownPlace = 0;
    Ref<RankingVO> compared;
};

/// The player's own row, made from the user record, with the value of the measure.
[[nodiscard]] Ref<RankingVO> selfRow(RankingVO::Measure measure, int achievements);

/// The value that a row is ranked by.
[[nodiscard]] qint64 measureOf(const RankingVO& row, RankingVO::Measure measure);

/// Adds the player's row, sorts greatest first (the player ahead of equals), numbers the places from 1 and
/// keeps the first `LENGTH` rows. Without a user record nothing is added.
[[nodiscard]] Placement addSelfAndSort(RecordList<RankingVO>& rows, RankingVO::Measure measure,
                                       int achievements);

/// Gives each row the arrow of its move since the reference list of the login: up where it stands higher
/// now, or was not there; down where lower.
void compareWithInitialFriend(const RecordList<RankingVO>& rows, const RecordList<RankingVO>& reference);

} // namespace cardora::FriendRanking
