/*
 * Finds a layer's pose at a given time by blending the two keys around it; outside the keys, the
 * nearest one holds.
 */
#include "platform/motion/Timeline.h"

#include <algorithm>
#include <cmath>

namespace cardora {

Timeline::Pose Timeline::Layer::poseAt(Duration time) const {
    // Needs keys in time order. This is the first key strictly later than `time`, so of two keys
    // at one time the second wins, and the division below never meets zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.empty() ? Pose{} : keys.front().pose;
    const Key& last = *std::prev(next);
    if (next == keys.end())
        return last.pose;

    const double share = eased(next->ease, (time - last.time) / (next->time - last.time));
    const auto between = [&](double Pose::*value) {
        return std::lerp(last.pose.*value, next->pose.*value, share);
    };
    return {last.pose.position + (next->pose.position - last.pose.position) * share, between(&Pose::scaleX),
            between(&Pose::scaleY), between(&Pose::degrees), between(&Pose::alpha)};
}

} // namespace cardora
