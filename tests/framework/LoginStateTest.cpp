#include "framework/model/LoginState.h"

#include "framework/model/UserData.h"
#include "platform/display/Sprite.h"
#include "tests/support/SteppedTest.h"

#include <functional>
#include <memory>
#include <set>

namespace cardora {
namespace {

/// Runs its step when it is destroyed, as a value of the login does when the login's end lets go of it.
struct OnRelease {
    std::function<void()> step;
    OnRelease() = default;
    OnRelease(const OnRelease&) = delete;
    OnRelease& operator=(const OnRelease&) = delete;
    ~OnRelease() {
        if (step)
            step();
    }
};

class LoginStateTest : public SteppedTest {};

// A list, a count and a value that cannot be copied are each what they were made as again once the login
// ends, and what the next login writes is its own.
TEST_F(LoginStateTest, TheEndOfALoginPutsEveryValueBackAsItWasMade) {
    LoginState<std::set<int>> claimed;
    LoginState<int> tab{3};
    LoginState<std::unique_ptr<int>> held;
    claimed->insert(7);
    tab = 1;
    held = std::make_unique<int>(5);

    endThisLogin();
    EXPECT_TRUE(claimed->empty());
    EXPECT_EQ(tab, 3);
    EXPECT_EQ(*held, nullptr);

    claimed->insert(8);
    endThisLogin();
    EXPECT_TRUE(claimed->empty());
}

// A window made for one login leaves the stage and ends its callbacks with it, even while another holds it.
TEST_F(LoginStateTest, AWindowMadeForALoginIsDisposedOfAtItsEnd) {
    const auto screen = make<Sprite>();
    LoginState<Ref<Sprite>> window;
    window = screen->add<Sprite>();
    const Ref<Sprite> kept = *window;
    int calls = 0;
    const Callback<> late{kept.get(), [&] { ++calls; }};

    endThisLogin();
    EXPECT_EQ(*window, nullptr);
    EXPECT_EQ(kept->parent(), nullptr);
    late();
    EXPECT_EQ(calls, 0);
}

// Letting go of one value may destroy another or make a new one: the destroyed one is not touched, and the
// new one is the next login's already.
TEST_F(LoginStateTest, AValueMadeOrDestroyedWhileTheLoginEndsIsLeftAlone) {
    std::unique_ptr<LoginState<int>> made;
    std::unique_ptr<LoginState<int>> doomed;
    // Made first, so put back first.
    LoginState<std::shared_ptr<OnRelease>> trigger;
    doomed = std::make_unique<LoginState<int>>(0);
    trigger = std::make_shared<OnRelease>();
    (*trigger)->step = [&] {
        doomed.reset();
        made = std::make_unique<LoginState<int>>(0);
        *made = 9;
    };
    *doomed = 4;

    endThisLogin();
    EXPECT_EQ(doomed, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, 9);
}

} // namespace
} // namespace cardora
