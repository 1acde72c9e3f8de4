/*
 * Parses a hall reply and runs it through the senior table filter, comparing the ids of the tables
 * that remain for each pair of filter and seat count.
 */
#include "features/hall/data/SeniorFilter.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

// Table 1 has a free seat, table 2 is full and holds a friend, and table 3 seats five and has no
// player list at all.
const char* const SENIOR_REPLY = R"({"field":4,"allonline":12,"tablelist":[
    {"setId":1,"sb":500,"bb":1000,"minb":20000,"maxb":400000},
    {"setId":2,"sb":500,"bb":1000,"minb":20000,"maxb":400000,"tables":[]},
    {"setId":3,"sb":1000,"bb":2000,"minb":40000,"maxb":800000,"tables":[
        {"tid":1,"pc":8,"all":9,"players":[{"uid":7,"friendsFlag":0}]},
        {"tid":2,"pc":9,"all":9,"players":[{"uid":8,"friendsFlag":1}]},
        {"tid":3,"pc":2,"all":5}]}]})";

TEST(SeniorFilter, KeepsTheTablesOfTheSeatCountThatPassTheTableFilter) {
    const auto field = HallRoomData::parse(Value::parse(SENIOR_REPLY));
    ASSERT_TRUE(field);
    ASSERT_EQ(field->seniorGroups.size(), 2) << "a group without tables is dropped, an empty one kept";

    // The filter value 7 is none of the named ones and keeps no table.
    const struct {
        SeniorFilter filter;
        std::vector<int> tables;
    } cases[] = {
        {{SeniorFilter::ALL, 9}, {1, 2}},      {{SeniorFilter::NOT_FULL, 9}, {1}},
        {{SeniorFilter::NOT_FULL, 5}, {3}},    {{SeniorFilter::WITH_FRIENDS, 9}, {2}},
        {{SeniorFilter::WITH_FRIENDS, 5}, {}}, {{7, 9}, {}},
    };
    for (const auto& each : cases) {
        const HallRoomData filtered = filterAdvancedData(*field, each.filter);
        // The group that was empty from the start stays in the result, so front() and back()
        // remain set 2 and set 3.
        EXPECT_TRUE(filtered.seniorGroups.front().tables.empty());
        std::vector<int> kept;
        for (const SeniorTable& table : filtered.seniorGroups.back().tables)
            kept.push_back(table.room.tid);
        EXPECT_EQ(kept, each.tables) << each.filter.tables << " at " << each.filter.seats;
    }
}

} // namespace

} // namespace cardora
