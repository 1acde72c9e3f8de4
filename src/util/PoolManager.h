#pragma once

#include "framework/Layout.h"
#include "framework/support/ObjectPool.h"
#include "platform/core/Immortal.h"

namespace cardora {

class Image;
class SeatTimer;
class SmallWinAnimation;

/// Pools of what the table and the room list make and drop often. The seat frames are the table's own
/// classes, so their pools are templates, which take shape where the table asks for them.
class PoolManager {
public:
    template <class Frame = SmallWinAnimation>
    [[nodiscard]] static ObjectPool<Frame>& winAnimationPool() {
        return seatFramePool<Frame>();
    }

    template <class Frame = SeatTimer>
    [[nodiscard]] static ObjectPool<Frame>& seatTimerPool() {
        return seatFramePool<Frame>();
    }

    /// The icons of one room flag.
    [[nodiscard]] static ObjectPool<Image>& getRoomFlag(int flag);

private:
    static constexpr int SEAT_FRAMES_HELD = 4;
    static constexpr QPointF SEAT_FRAME_POSITION{-8, -8};

    template <class Frame>
    static ObjectPool<Frame>& seatFramePool() {
        const auto create = [] {
            auto frame = make<Frame>();
            frame->setPosition(layoutScale(SEAT_FRAME_POSITION));
            return frame;
        };
        static Immortal<ObjectPool<Frame>> pool([&] { return ObjectPool<Frame>(create, SEAT_FRAMES_HELD); });
        return *pool;
    }
};

} // namespace cardora
