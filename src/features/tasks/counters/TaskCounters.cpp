/*
 * Holds one user's counts in memory and mirrors them in the cookie store under keys that end in
 * the user id. `checkDay` has to run before `bindTo`: it loads the day's users or clears their
 * counts, and `bindTo` adds its user to that list and reads what is left. In the other order the
 * stored list would be overwritten without the earlier users, whose counts would then outlive the
 * day.
 */
#include "features/tasks/counters/TaskCounters.h"

#include "domain/CookieKeys.h"
#include "framework/service/ICookieService.h"

#include <QLocale>

namespace cardora {

namespace {

constexpr QLatin1StringView RECORD_DATE = storeKey(CookieKeys::REPORTER_RECORD_DATE);
constexpr QLatin1StringView USED_UIDS = storeKey(CookieKeys::REPORTER_USED_UIDS);

// In the order of `TaskCounters::Hands`, whose values index this array; `clearDay` does not touch
// these keys.
constexpr std::array<QLatin1StringView, 4> HAND_KEYS{{
    storeKey(CookieKeys::DOLL_COLLECT_REPORTER_CURRENT_POKER_COUNT),
    storeKey(CookieKeys::NEW_YEAR_PRIMARY_ROOM_COUNTS),
    storeKey(CookieKeys::NEW_YEAR_INTERMEDIATE_ROOM_COUNTS),
    storeKey(CookieKeys::NEW_YEAR_SENIOR_ROOM_COUNTS),
}};

/// The once-a-day share flags of other features, cleared with the counts.
const std::array<QString, 3>& dailyFlags() {
    static const std::array<QString, 3> flags{CookieKeys::SENDED_MASTER_OG, CookieKeys::SENDED_SLOT_OG,
                                              CookieKeys::SENDED_TOURNAMENT_OG};
    return flags;
}

/// Compared only for equality, so its names stay English in every language. Kept in the form that the
/// phone's own date was once kept in, so that counts stored then are still the day's.
QString dayText(const QDate& day) {
    return QLocale::c().toString(day, "ddd MMM d yyyy");
}

QStringList split(const QString& list) {
    // Splitting an empty text would give one empty entry, which would pass for a user with an
    // empty id.
    return list.isEmpty() ? QStringList() : list.split(',');
}

void clearDay(const QString& uid) {
    for (const TaskCounterSpec& spec : TASK_COUNTERS)
        cookieService().clearProperty(spec.storeKey + uid);
    for (const QString& flag : dailyFlags())
        cookieService().clearProperty(flag + uid);
}

} // namespace

void TaskCounters::checkDay(const QDate& serversDay) {
    const QString today = dayText(serversDay);
    if (cookieService().readString(RECORD_DATE) == today) {
        _usedUids = split(cookieService().readString(USED_UIDS));
        return;
    }
    // Goes by the stored list, since the one in memory is empty after a restart.
    for (const QString& uid : split(cookieService().readString(USED_UIDS)))
        clearDay(uid);
    cookieService().clearProperty(USED_UIDS);
    _usedUids.clear();
    // Written last: until then the store carries the old day, and another check would clear again.
    cookieService().writeString(RECORD_DATE, today);
}

void TaskCounters::bindTo(const QString& uid) {
    // Comes first, because `keyOf` builds the keys below from it.
    _currentUid = uid;
    if (!_usedUids.contains(uid)) {
        _usedUids << uid;
        cookieService().writeString(USED_UIDS, _usedUids.join(','));
    }
    // `isNumber` must choose the same kind of access here as in `store`; whole counts are merely
    // widened to double in memory.
    for (const TaskCounterSpec& spec : TASK_COUNTERS) {
        const QString key = keyOf(spec.storeKey);
        set(spec.counter,
            spec.isNumber ? cookieService().readNumber(key) : double(cookieService().readInteger(key)));
    }
    for (std::size_t kind = 0; kind < HAND_KEYS.size(); ++kind)
        _hands[kind] = cookieService().readInteger(keyOf(HAND_KEYS[kind]));
}

void TaskCounters::store(TaskCounter counter) const {
    const TaskCounterSpec& spec = specOf(counter);
    if (spec.isNumber)
        cookieService().writeNumber(keyOf(spec.storeKey), value(counter));
    else
        cookieService().writeInteger(keyOf(spec.storeKey), int(value(counter)));
}

void TaskCounters::setHands(Hands kind, int count) {
    _hands[index(kind)] = count;
    cookieService().writeInteger(keyOf(HAND_KEYS[index(kind)]), count);
}

} // namespace cardora
