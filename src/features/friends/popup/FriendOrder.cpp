#include "features/friends/popup/FriendOrder.h"

#include "domain/social/FriendVO.h"

namespace cardora::FriendOrder {

namespace {

/// Away for this long, a friend may be called back.
constexpr int LONG_ABSENCE_DAYS = 7;

int placeOfStatus(int status) {
    switch (status) {
    case FriendVO::STATUS_AT_PLAY: return 1;
    case FriendVO::STATUS_ON_LINE: return 2;
    case FriendVO::STATUS_OFF_LINE: return 3;
    default: return 0;
    }
}

int firstIf(bool aFirst, bool bFirst) {
    return aFirst == bFirst ? 0 : aFirst ? -1 : 1;
}

int compareOffline(const FriendVO& a, const FriendVO& b) {
    const bool aLong = a.offLineDays >= LONG_ABSENCE_DAYS;
    const bool bLong = b.offLineDays >= LONG_ABSENCE_DAYS;
    if (aLong != bLong)
        return aLong ? -1 : 1;
    if (aLong) {
        if (const int byKind = firstIf(a.isPlatFriend, b.isPlatFriend))
            return byKind;
    }
    return a.offLineDays - b.offLineDays;
}

} // namespace

int compare(const FriendVO& a, const FriendVO& b) {
    if (a.status != b.status)
        return placeOfStatus(a.status) - placeOfStatus(b.status);
    switch (a.status) {
    case FriendVO::STATUS_AT_PLAY: return firstIf(a.isSupportTable(), b.isSupportTable());
    case FriendVO::STATUS_OFF_LINE: return compareOffline(a, b);
    default: return 0;
    }
}

} // namespace cardora::FriendOrder
