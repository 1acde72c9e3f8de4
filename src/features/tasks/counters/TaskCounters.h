#pragma once

#include "features/tasks/counters/TaskCounter.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace cardora {

/// The reporter's counts in the player's store, each under its key followed by the user id: one for each kind
/// of daily task, and the hands that two server-run activities are told of. The counts are those of a day of
/// the servers' calendar: the first login of a new one clears the task counts of every user who logged in
/// since the last clearing, whatever the phone's own date says.
class TaskCounters {
public:
    /// Hands counted since an activity's last report; a new day keeps them.
    enum class Hands { DOLL, SPRING_PRIMARY, SPRING_INTERMEDIATE, SPRING_SENIOR };

    /// Clears the counts when they were kept for another day than this one of the servers' calendar.
    void checkDay(const QDate& serversDay);
    /// Reads the counts of this user, who is added to the day's users.
    void bindTo(const QString& uid);

    [[nodiscard]] const QString& uid() const { return _currentUid; }

    [[nodiscard]] double value(TaskCounter counter) const { return _values[index(counter)]; }
    /// In memory only.
    void set(TaskCounter counter, double value) { _values[index(counter)] = value; }
    void store(TaskCounter counter) const;

    [[nodiscard]] int hands(Hands kind) const { return _hands[index(kind)]; }
    /// Kept in memory and in the store.
    void setHands(Hands kind, int count);

private:
    template <class Enum>
    static constexpr std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }
    [[nodiscard]] QString keyOf(QLatin1StringView key) const { return key + _currentUid; }

    QString _currentUid;
    QStringList _usedUids;
    std::array<double, TASK_COUNTERS.size()> _values{};
    std::array<int, 4> _hands{};
};

} // namespace cardora
