#include "devserver/StandIn.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

TEST(Population, NoTwoResidentsAtATableWearOneBuiltInFace) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 770001U, 770006U}) {
        StandIn server({.seed = seed});
        for (const auto& table : server.world().tables()) {
            QStringList faces;
            for (const Seat* seat : table->seats()) {
                const QString& picture = seat->account->picture;
                if (picture.size() <= 2) {
                    EXPECT_FALSE(faces.contains(picture))
                        << "seed " << seed << ", face " << picture.toStdString();
                    faces << picture;
                }
            }
        }
    }
}

} // namespace cardora::devserver
