#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Owner.h"

#include <gtest/gtest.h>

namespace cardora {

/// A test on a stepped clock with seeded chance. It is an owner, so its callbacks can be `{this, lambda}`.
class SteppedTest : public testing::Test, public Owner {
public:
    SteppedTest();

    void frames(int count);

    /// Runs frames until that much game time has passed.
    void advance(Duration time);

protected:
    virtual void runFrame();
};

} // namespace cardora
