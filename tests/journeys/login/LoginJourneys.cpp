#include "framework/model/UserData.h"
#include "tests/support/Journey.h"

namespace cardora {
namespace {

using LoginJourney = Journey;

TEST_F(LoginJourney, AGuestLogsIn) {
    logIn();
    EXPECT_EQ(userData()->uid(), server.player().uid);
}

} // namespace
} // namespace cardora
