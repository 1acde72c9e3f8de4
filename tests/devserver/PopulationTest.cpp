#include "devserver/StandIn.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

/// Every new person wears it, so a bot never does.
const QString NEWCOMERS_FACE = "1";

void expectFacesOfTheirOwn(Table& table, std::uint32_t seed) {
    QStringList faces{NEWCOMERS_FACE};
    for (const Seat* seat : table.seats()) {
        const QString& picture = seat->account->picture;
        if (picture.size() <= 2) {
            EXPECT_FALSE(faces.contains(picture)) << "seed " << seed << ", face " << picture.toStdString();
            faces << picture;
        }
    }
}

} // namespace

TEST(Population, NoTwoResidentsAtATableWearOneBuiltInFaceNorANewcomers) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 770001U, 770006U}) {
        StandIn server({.seed = seed});
        for (const auto& table : server.world().tables())
            expectFacesOfTheirOwn(*table, seed);

        Stage full{.rules = {.seats = 9}, .opponents = {}};
        for (const int seatId : {0, 1, 2, 3, 5, 6, 7, 8})
            full.opponents.push_back({.seat = seatId});
        expectFacesOfTheirOwn(server.stage(full), seed);
    }
}

} // namespace cardora::devserver
