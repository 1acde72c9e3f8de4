#pragma once

#include "domain/Lists.h"

namespace cardora {

class Value;
struct StatisticsGroup;

/// The six groups of the statistics page and how each line's share is worked out from a scope's counters.
namespace StatisticsTable {

/// The groups with their headings and titles, every line at "0" and "0.0".
[[nodiscard]] RecordList<StatisticsGroup> build();

/// Sets every line back to "0" and "0.0", in place.
void clear(const RecordList<StatisticsGroup>& groups);

/// Fills every line, in place, from the 24 counters "a" to "x" of one scope; a missing counter reads as 0.
void fill(const RecordList<StatisticsGroup>& groups, const Value& counters);

} // namespace StatisticsTable

} // namespace cardora
