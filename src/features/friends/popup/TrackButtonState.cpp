#include "features/friends/popup/TrackButtonState.h"

#include "domain/social/FriendVO.h"
#include "framework/localization/Localization.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

constexpr int DAYS_IN_WEEK = 7;
constexpr int DAYS_IN_MONTH = 30;
constexpr int DAYS_IN_YEAR = 360;

QString text(const char* id, const auto&... args) {
    return Localization::getText(id, args...);
}

QString blinds(qint64 smallBlind) {
    return Formatter::formatBigNumber(smallBlind) + "/" + Formatter::formatBigNumber(2 * smallBlind);
}

/// A level that the hall does not number reads as the first.
const char* fieldTextId(int tableLevel) {
    switch (tableLevel) {
    case 3: return "FRIEND.USER_FRIEND_STATUE_MIDDLE_LEVEL";
    case 4: return "FRIEND.USER_FRIEND_STATUE_HIGH_LEVEL";
    default: return "FRIEND.USER_FRIEND_STATUE_PRIMARY_LEVEL";
    }
}

QString absence(int days) {
    if (days <= 0)
        return text("FRIEND.OFF_LINE_TODAY");
    if (days < DAYS_IN_WEEK)
        return text("FRIEND.OFF_LINE_DAYS", days);
    if (days < DAYS_IN_MONTH)
        return text("FRIEND.OFF_LINE_WEEKS", days / DAYS_IN_WEEK);
    if (days < DAYS_IN_YEAR)
        return text("FRIEND.OFF_LINE_MONTH", days / DAYS_IN_MONTH);
    return text("FRIEND.OFF_LINE_YEARS", days / DAYS_IN_YEAR);
}

} // namespace

TrackButtonState TrackButtonState::of(const FriendVO& person, Amount callbackReward) {
    const QString track = text("FRIEND.TRACK_BUTTON");
    if (person.status == FriendVO::STATUS_AT_PLAY && person.isSupportTable())
        return {text(fieldTextId(person.tableLevel), blinds(person.smallBlind)), track, Action::Track};
    if (person.status == FriendVO::STATUS_AT_PLAY || person.status == FriendVO::STATUS_ON_LINE)
        return {text("FRIEND.USER_FRIEND_STATUE_IN_HALL"), track};
    const int days = person.offLineDays;
    if (days >= DAYS_IN_WEEK && days < DAYS_IN_YEAR && person.isMobile)
        return {text("FRIEND.FRIEND_POPUP_CALLBACK_BTN_TEXT", callbackReward),
                text("FRIEND.FRIEND_POPUP_CALLBACK"), Action::CallBack};
    return {absence(days), track};
}

} // namespace cardora
