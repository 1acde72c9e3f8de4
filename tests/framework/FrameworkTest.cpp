/*
 * Checks the day timer, the layout scale, the device word, the service lookup and the start of
 * modules on a clock and frames that the test moves itself. The small service, provider and module
 * types leave a count or a letter behind when the framework initializes them, and the tests
 * compare those traces. Order matters throughout: what is registered before a lookup or a start is
 * treated differently from what comes after it.
 */
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/RuntimeInfo.h"
#include "framework/module/ModuleManager.h"
#include "framework/service/ServiceLocator.h"
#include "platform/core/Clock.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

using FrameworkTest = SteppedTest;

struct CountingService : IService {
    int starts = 0;
    void initialize() override { ++starts; }
};

struct Provider : IServiceProvider {
    explicit Provider(bool supported) : supported(supported) {}
    [[nodiscard]] bool isSupport(const RuntimeInfo&) const override { return supported; }
    Ref<IService> getService() override { return make<CountingService>(); }
    bool supported;
};

QString startedModules;

// The letter is part of the type, so adding the same letter twice means adding the same module
// type twice.
template <char LETTER>
struct LetterModule : ModuleBase {
    void initialize() override { startedModules += LETTER; }
};

TEST_F(FrameworkTest, ADayPassesOnceAtEachLocalMidnight) {
    // Under this zone rule the clocks change on the last Sunday of March, which makes 30 March
    // 2025 a day of 23 hours.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    Clock::freeze(QDateTime({2025, 3, 29}, {23, 59, 30}));
    int days = 0;
    context().addEventListener(FrameworkEventTypes::DAY_PASSED, {this, [&] { ++days; }});
    context().armDayPassTimer();
    advance(29s);
    EXPECT_EQ(days, 0);
    advance(2s);
    EXPECT_EQ(days, 1);

    // The clocks go forward that night.
    Clock::step(23h - 3s);
    // It was 00:00:01, with 23 h - 1 s to the next midnight, so this step stops 2 s short of it. A
    // timer that counted 24 hours would miss the midnight crossed below.
    frames(1);
    EXPECT_EQ(days, 1);
    advance(3s);
    EXPECT_EQ(days, 2);
}

TEST_F(FrameworkTest, TheLayoutScaleFollowsTheScreensShape) {
    // The shape picks the side that counts, not the smaller quotient: 1700 by 1000 goes by its
    // height, 1000 / 720 = 1.39, though 1700 / 1280 = 1.33 is less, while 800 by 480 goes by its
    // width, 800 / 1280. A portrait screen is measured as if turned.
    const std::pair<QSizeF, double> cases[] = {{{1920, 1080}, 1.5}, {{1080, 1920}, 1.5},
                                               {{1280, 800}, 1},    {{800, 480}, 0.625},
                                               {{2960, 1440}, 2},   {{1700, 1000}, 1000 / 720.0}};
    for (const auto& [screen, scale] : cases) {
        runtimeInfo().initialize(screen, {}, {});
        EXPECT_DOUBLE_EQ(layoutScale(100), 100 * scale) << screen.width();
    }
    EXPECT_EQ(layoutCenter(10, 100, 103), 9);
}

TEST_F(FrameworkTest, TheDeviceWordFollowsThePlatformAndTheBuildVariant) {
    const std::tuple<QString, QByteArray, QString> cases[] = {{"Linux 5.10", "selka", "selka"},
                                                              {"AND 9", "2", "android_java"},
                                                              {"AND 9", "", "android"},
                                                              {"iPhone OS 7.1 iPad4,1", "2", "ipad"},
                                                              {"Windows 10", "2", ""}};
    for (const auto& [os, variant, word] : cases) {
        runtimeInfo().initialize({1280, 720}, os,
                                 Xml::parse("<c><android_ver>" + variant + "</android_ver></c>"));
        EXPECT_EQ(runtimeInfo().device(), word);
    }
}

TEST_F(FrameworkTest, TheFirstLookupThatFindsAProviderFixesTheServices) {
    EXPECT_TRUE(ServiceLocator::findService<CountingService>().empty());
    const auto twice = make<Provider>(true);
    for (const auto& provider : {twice, twice, make<Provider>(false), make<Provider>(true)})
        ServiceLocator::registerServiceProvider<CountingService>(provider);
    // Four registrations give two services: the repeated provider counts once and the unsupported
    // one drops out. The empty lookup above did not fix the result, but this one does.
    const auto services = ServiceLocator::findService<CountingService>();
    ASSERT_EQ(services.size(), 2u);

    ServiceLocator::registerServiceProvider<CountingService>(make<Provider>(true));
    EXPECT_EQ(ServiceLocator::findService<CountingService>(), services);
    EXPECT_EQ(services.front()->starts, 1);
}

TEST_F(FrameworkTest, ModulesStartOnceInTheOrderRegistered) {
    ModuleManager manager;
    manager.addModule<LetterModule<'b'>>();
    manager.addModule<LetterModule<'a'>>();
    manager.addModule<LetterModule<'b'>>();
    EXPECT_EQ(startedModules, "");
    manager.initialize();
    manager.addModule<LetterModule<'c'>>();
    // The second b is dropped, and c, added after the start, is started at once.
    EXPECT_EQ(startedModules, "bac");
}

} // namespace
} // namespace cardora
