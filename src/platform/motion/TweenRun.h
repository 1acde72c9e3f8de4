#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Duration.h"
#include "platform/motion/Ease.h"

#include <vector>

namespace cardora {

/// The state behind a `Tween` handle.
class TweenRun {
public:
    /// One number on its way.
    struct Track {
        /// Equal for tracks of one target that change the same thing; null for one that shares nothing.
        const void* property = nullptr;

        /// Gives the start value; empty when that is fixed already.
        std::function<double()> read;
        std::function<void(double)> write;
        double start = 0;
        double end = 0;

        /// Control points of a curve, or with `passesThrough` the one point on it.
        std::vector<double> guides;
        bool passesThrough = false;

        [[nodiscard]] double valueAt(double share) const;
    };

    TweenRun(Owner* target, Duration duration);

    /// Makes a run and puts it on the animation clock.
    static Ref<TweenRun> launch(Owner* target, Duration duration);
    [[nodiscard]] static std::vector<Ref<TweenRun>> activeOn(const Owner* target);

    std::vector<Track> tracks;
    Duration delay{};
    Ease ease = Ease::QuadOut;
    int repeats = 0;
    bool yoyo = false;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;

    [[nodiscard]] Owner* target() const { return _target; }
    [[nodiscard]] bool isActive() const { return !_ended && !_targetToken.expired(); }

    void kill() { _ended = true; }
    void complete();

private:
    static void advanceAll(Duration passed);

    void advance(Duration passed);
    void begin();
    void yieldTo(const TweenRun& later);
    void apply(double progress);

    Owner* _target;
    OwnerToken _targetToken;
    Duration _duration;
    Duration _elapsed{};
    bool _begun = false;
    bool _ended = false;
};

} // namespace cardora
