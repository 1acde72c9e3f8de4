#include "devserver/StandIn.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

/// Every new person wears it, so a bot never does.
const QString NEWCOMERS_FACE = "1";

/// Nobody at the table shares a name or a built-in face with another, nor wears a newcomer's.
void expectFacesAndNamesOfTheirOwn(Table& table, std::uint32_t seed) {
    QStringList faces{NEWCOMERS_FACE};
    QStringList names;
    for (const Seat* seat : table.seats()) {
        const QString& picture = seat->account->picture;
        if (picture.size() <= 2) {
            EXPECT_FALSE(faces.contains(picture)) << "seed " << seed << ", face " << picture.toStdString();
            faces << picture;
        }
        EXPECT_FALSE(names.contains(seat->account->nick))
            << "seed " << seed << ", name " << seat->account->nick.toStdString();
        names << seat->account->nick;
    }
}

} // namespace

TEST(Population, NoTwoResidentsAtATableShareANameOrABuiltInFaceNorWearANewcomers) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 770001U, 770006U}) {
        StandIn server({.seed = seed});
        for (const auto& table : server.world().tables())
            expectFacesAndNamesOfTheirOwn(*table, seed);

        Stage full{.rules = {.seats = 9}, .opponents = {}};
        for (const int seatId : {0, 1, 2, 3, 5, 6, 7, 8})
            full.opponents.push_back({.seat = seatId});
        expectFacesAndNamesOfTheirOwn(server.stage(full), seed);
    }
}

} // namespace cardora::devserver
