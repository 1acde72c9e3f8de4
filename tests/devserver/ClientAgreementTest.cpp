/*
 * Runs the servers and the client's own code in one process and checks that they agree. A login
 * record from the servers goes through the client's token decryption, which must yield the two
 * proxy addresses, and both sides' level and title functions are compared over a range of
 * experience.
 */
#include "devserver/world/Levels.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/SteppedTest.h"
#include "util/ExpUtil.h"
#include "util/ProxyList.h"
#include "util/Utils.h"

namespace cardora {

using StandInAndClient = SteppedTest;

TEST_F(StandInAndClient, AgreeOnTheProxyTokens) {
    devserver::StandIn server;
    const Value record = devserver::logIn(server, "mobile_request=guest");
    model().setData(UserData::KEY, make<UserData>(record));

    ProxyList proxies;
    proxies.proxyDecrypt(record["mtkey"].toString(), record["token"].toString(),
                         {record["token_array"].at(0).toString()});
    EXPECT_EQ(proxies.proxyArray(), (std::vector<ProxyAddress>{{"127.0.0.1", 8471}, {"127.0.0.1", 8472}}));
}

TEST_F(StandInAndClient, AgreeOnTheLevels) {
    Localization::initalize({}, "vn_VN_selka");
    // The step grows with the experience, 1 below 100 and 2 from there to 199, so low values are
    // tried one by one.
    for (int experience = 0; experience < 5'000'000; experience += 1 + experience / 100) {
        ASSERT_EQ(devserver::levelOf(experience), ExpUtil::instance().getLevelByExp(experience))
            << experience;
        ASSERT_EQ(devserver::titleOf(experience), ExpUtil::instance().getTitleByExp(experience));
    }
}

} // namespace cardora
