/*
 * Collects controls that need drawing and validates them when the frame loop raises `settle`. Each
 * round takes the whole list, sorts it by depth and draws it, while new entries gather for the
 * next round.
 */
#include "platform/widgets/ValidationQueue.h"

#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/Control.h"

#include <algorithm>

namespace cardora {

namespace {

// Drawing invalidates other controls; whatever is still waiting after these rounds waits a frame.
constexpr int ROUNDS_PER_FRAME = 8;

int depthOf(const Ref<Control>& control) {
    int depth = 0;
    for (const Sprite* ancestor = control->parent(); ancestor; ancestor = ancestor->parent())
        ++depth;
    return depth;
}

} // namespace

ValidationQueue::ValidationQueue() {
    FrameLoop::instance().settle.add({this, &ValidationQueue::validateAll});
}

ValidationQueue& ValidationQueue::instance() {
    static Immortal<ValidationQueue> queue;
    return *queue;
}

void ValidationQueue::add(Control& control) {
    _waiting.push_back(refTo(&control));
}

void ValidationQueue::validateAll() {
    for (int round = 0; round < ROUNDS_PER_FRAME && !_waiting.empty(); ++round) {
        std::vector<Ref<Control>> controls;
        // The list is emptied first, since validating may call `add` and would otherwise grow the
        // vector being iterated.
        for (const auto& waiting : std::exchange(_waiting, {})) {
            if (auto control = waiting.lock())
                controls.push_back(std::move(control));
        }
        // At equal depth, controls keep the order in which they were added.
        std::ranges::stable_sort(controls, {}, depthOf);
        for (const auto& control : controls) {
            // Checked just before drawing, because an earlier control in this round may have
            // removed this one.
            if (control->isOnStage())
                Faults::guard([&] { control->validate(); });
        }
    }
}

} // namespace cardora
