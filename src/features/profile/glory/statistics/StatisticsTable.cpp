/*
 * Describes the statistics page as a constant table and derives both the groups and their figures
 * from it. build() makes the records once with their titles, and clear() and fill() then change
 * only the figures inside those same records. Table and records are matched purely by position, so
 * the order of groups and lines has to agree with the numbered localization keys.
 */
#include "features/profile/glory/statistics/StatisticsTable.h"

#include "features/profile/glory/statistics/StatisticsGroup.h"
#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

#include <cmath>
#include <span>

namespace cardora::StatisticsTable {

namespace {

/// What a line's share is taken of: nothing (100 while the counter is above 0), one counter, or the sum of
/// several.
struct Line {
    // The counter's one-letter name in the reply.
    char counter;
    // Each character names one counter to add to the base, and the empty text means that there is
    // no base. It is never null, as shareOf() reads its first character unchecked.
    const char* base;
};

// A view of one of the arrays below, so that groups of different lengths fit into one table. The
// arrays must outlive it, which their static storage ensures.
struct Group {
    std::span<const Line> lines;
};

constexpr Line HANDS[] = {{'a', ""}, {'b', "a"}};
constexpr Line TOURNAMENTS[] = {{'c', ""}, {'d', "c"}};
constexpr Line STREETS[] = {{'e', "a"}, {'f', "a"}, {'g', "a"}, {'h', "a"}, {'i', "a"}};
constexpr Line WINS[] = {{'j', "b"}, {'k', "b"}, {'l', "b"}, {'m', "b"}, {'n', "b"}};
// The fifth line leaves its own counter out of the sum, so its share may pass 100.
constexpr Line ACTIONS[] = {{'o', "opqr"}, {'p', "opqr"}, {'q', "opqr"}, {'r', "opqr"}, {'s', "opqr"}};
constexpr Line MOMENTS[] = {{'t', "a"}, {'u', "a"}, {'v', "a"}, {'w', "a"}, {'x', "a"}};
constexpr Group GROUPS[] = {{HANDS}, {TOURNAMENTS}, {STREETS}, {WINS}, {ACTIONS}, {MOMENTS}};

double counterOf(const Value& counters, char name) {
    return counters[QString(QChar(name))].toNumber();
}

// Gives the share as a whole percentage without the sign, which the row adds.
QString shareOf(const Value& counters, const Line& line) {
    const double count = counterOf(counters, line.counter);
    if (*line.base == '\0')
        return count > 0 ? "100" : "0";
    double base = 0;
    for (const char* each = line.base; *each; ++each)
        base += counterOf(counters, *each);
    // Guards the division: a scope without any hands, for example, reads "0" rather than infinity
    // or NaN.
    if (base <= 0)
        return "0";
    // Adding a half before the floor rounds to the nearest whole number: 3 of 8 is 37.5, then 38
    // after the floor, and is written "38".
    return QString::number(std::floor(count / base * 100 + 0.5), 'f', 0);
}

} // namespace

RecordList<StatisticsGroup> build() {
    RecordList<StatisticsGroup> groups;
    for (std::size_t g = 0; g < std::size(GROUPS); ++g) {
        // The keys count from 1, so the second line of the third group takes its title from
        // "LOGIN.STAT3.2".
        const QString number = QString::number(g + 1);
        auto group = make<StatisticsGroup>(
            StatisticsGroup{Localization::getText(QString("LOGIN.DT_STAT_MENU%1").arg(number))});
        for (std::size_t l = 0; l < GROUPS[g].lines.size(); ++l) {
            const QString title = Localization::getText(QString("LOGIN.STAT%1.%2").arg(number).arg(l + 1));
            group->children.push_back(make<StatisticsVO>(StatisticsVO{.title = title}));
        }
        groups.push_back(group);
    }
    return groups;
}

void clear(const RecordList<StatisticsGroup>& groups) {
    for (const auto& group : groups) {
        for (const auto& line : group->children) {
            line->times = "0";
            line->progress = "0.0";
        }
    }
}

void fill(const RecordList<StatisticsGroup>& groups, const Value& counters) {
    // Both loops stop at the shorter of records and table, so a list of another length is filled
    // as far as the two agree.
    for (std::size_t g = 0; g < groups.size() && g < std::size(GROUPS); ++g) {
        const auto& lines = GROUPS[g].lines;
        const auto& shown = groups[g]->children;
        for (std::size_t l = 0; l < shown.size() && l < lines.size(); ++l) {
            // The cast drops any fraction and prints large counts in full digits instead of in
            // exponent form.
            shown[l]->times = QString::number(qint64(counterOf(counters, lines[l].counter)));
            shown[l]->progress = shareOf(counters, lines[l]);
        }
    }
}

} // namespace cardora::StatisticsTable
