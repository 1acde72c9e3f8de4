/*
 * Checks the text of a world rank: 10000 is the last place shown exactly, and a higher, zero,
 * empty or absent one reads ">10000", whether it came as number or text.
 */
#include "features/ranking/data/RankingSentences.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

TEST(RankingSentences, AWorldPlaceBeyondTenThousandOrNoneReadsAsBeyond) {
    const std::pair<Value, const char*> cases[] = {
        {Value(1), "1"},        {Value("10000"), "10000"}, {Value(10001), ">10000"}, {Value(0), ">10000"},
        {Value("0"), ">10000"}, {Value(), ">10000"},       {Value(""), ">10000"}};
    for (const auto& [rank, text] : cases)
        EXPECT_EQ(RankingSentences::worldPlace(rank), text) << rank.toJson().toStdString();
}

} // namespace

} // namespace cardora
