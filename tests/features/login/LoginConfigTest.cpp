/*
 * Reads a login configuration for one locale and checks which providers support an Android
 * runtime.
 */
#include "features/login/service/GuestLoginService.h"
#include "features/login/service/LoginServiceProvider.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"

#include <gtest/gtest.h>

namespace cardora {
namespace {

// The padded, upper-case TRUE and the two padded vn keys are deliberate input: the flag still
// reads as true, and the keys are trimmed and joined in order to "abcd".
constexpr char CONFIG[] = R"(<c><login_config><login_providers>
  <login_provider id="A" headImageEditable=" TRUE ">
    <enc_key><key lang="vn"> ab</key><key lang="th">xx</key><key lang="vn">cd </key></enc_key>
    <login_cgi><url lang="th">http://th/</url><url lang="vn">http://vn/</url></login_cgi>
  </login_provider>
</login_providers></login_config></c>)";

TEST(LoginConfigTest, OnlyTheCurrentLocaleCountsAndOnlyASuitedProviderServes) {
    Localization::use("vn", std::nullopt);
    RuntimeInfo android;
    android.initialize({1280, 720}, "Linux 3.10 Android", Xml::parse(CONFIG));

    const LoginConfig config(android, "A");
    EXPECT_EQ(config.loginKey(), "abcd");
    // Addresses count from 1, so 0 and 2 both fall outside the single vn entry and give an empty
    // text.
    EXPECT_EQ(config.baseUrl(0), "");
    EXPECT_EQ(config.baseUrl(1), "http://vn/");
    EXPECT_EQ(config.baseUrl(2), "");
    EXPECT_TRUE(config.headImageEditable());

    // Platform and login type must both suit: "ios" fails on the first, "B" on the second.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"all", "A", true}, {"android", "A", true}, {"ios", "A", false}, {"all", "B", false}};
    for (const auto& [platform, loginType, serves] : cases) {
        EXPECT_EQ(LoginServiceProvider::of<GuestLoginService>(platform, loginType)->isSupport(android),
                  serves)
            << platform << ' ' << loginType;
    }
}

} // namespace
} // namespace cardora
