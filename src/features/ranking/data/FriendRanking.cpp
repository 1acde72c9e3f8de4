/*
 * Builds the friends' ranking around the player's own row and marks how places have moved.
 * `addSelfAndSort` takes the row from `selfRow`, orders the list through `measureOf`, then numbers
 * and cuts it. `compareWithInitialFriend` works on positions in the lists as passed, so it needs
 * rows that are already sorted.
 */
#include "features/ranking/data/FriendRanking.h"

#include "framework/model/UserData.h"

#include <algorithm>

namespace cardora::FriendRanking {

namespace {

// The division cuts the fraction: 2 won and 1 lost give 200 / 3 = 66. With no games played the
// result is 0, which also avoids dividing by zero.
int percentWon(qint64 won, qint64 lost) {
    const qint64 played = won + lost;
    return played > 0 ? int(won * 100 / played) : 0;
}

// `place` is also a result: the zero-based position of the match, or the size of `rows` when
// nothing matches.
Ref<RankingVO> findByUid(const RecordList<RankingVO>& rows, int uid, int& place) {
    for (place = 0; place < std::ssize(rows); ++place) {
        if (rows[place]->uid == uid)
            return rows[place];
    }
    return nullptr;
}

} // namespace

qint64 measureOf(const RankingVO& row, RankingVO::Measure measure) {
    switch (measure) {
    case RankingVO::Measure::Level: return row.level;
    case RankingVO::Measure::Achievements: return row.ach;
    case RankingVO::Measure::Chips: break;
    }
    return row.chipTotal;
}

Ref<RankingVO> selfRow(RankingVO::Measure measure, int achievements) {
    const auto user = userData();
    auto self = make<RankingVO>();
    if (!user)
        return self;
    self->uid = user->uid();
    self->measure = measure;
    self->nick = user->nick();
    self->img = user->get("s_picture").toString();
    self->level = user->level();
    self->levelName = user->get("title").toString();
    self->siteid = user->get("siteuid").toString();
    self->winPercent = percentWon(user->get("win").toLong(), user->get("lose").toLong());
    self->ach = achievements;
    self->chipTotal = user->money();
    // From here `chipTotal` holds the value of the chosen measure, so level, achievements and
    // money must be filled in before it.
    self->chipTotal = measureOf(*self, measure);
    return self;
}

Placement addSelfAndSort(RecordList<RankingVO>& rows, RankingVO::Measure measure, int achievements) {
    if (!userData())
        return {};
    const Ref<RankingVO> self = selfRow(measure, achievements);
    rows.push_back(self);
    std::ranges::stable_sort(rows, [&](const Ref<RankingVO>& a, const Ref<RankingVO>& b) {
        const qint64 first = measureOf(*a, measure);
        const qint64 second = measureOf(*b, measure);
        return first != second ? first > second : a == self && b != self;
    });

    Placement placement;
    for (int index = 0; index < std::ssize(rows); ++index) {
        rows[index]->friendRanking = index + 1;
        if (rows[index] != self)
            continue;
        placement.ownPlace = index + 1;
        // At index 5 the row compared is 4; at index 40 it is min(40, 30) - 1 = 29, the last one
        // kept.
        if (index == 0)
            placement.compared = self;
        else
            placement.compared = rows[std::min(index, LENGTH) - 1];
    }
    // The cut comes after the loop, so a player beyond the last row still gets a true `ownPlace`.
    if (std::ssize(rows) > LENGTH)
        rows.resize(LENGTH);
    return placement;
}

void compareWithInitialFriend(const RecordList<RankingVO>& rows, const RecordList<RankingVO>& reference) {
    for (int place = 0; place < std::ssize(rows); ++place) {
        int before = 0;
        if (!findByUid(reference, rows[place]->uid, before))
            rows[place]->upOrDown = RankingVO::Trend::Up;
        else if (place == before)
            rows[place]->upOrDown = RankingVO::Trend::Steady;
        else
            rows[place]->upOrDown = place < before ? RankingVO::Trend::Up : RankingVO::Trend::Down;
    }
}

} // namespace cardora::FriendRanking
