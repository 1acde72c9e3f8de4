#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Ref.h"
#include "platform/motion/Ease.h"

#include <QPointF>

#include <vector>

namespace cardora {

class Texture;

/// An effect as data: pictures that move through key frames, in design pixels.
struct Timeline {
    struct Pose {
        QPointF position;
        double scaleX = 1;
        double scaleY = 1;
        double degrees = 0;
        double alpha = 1;
    };

    struct Key {
        Duration time{};
        Pose pose;

        /// Leads into this key from the one before.
        Ease ease = Ease::Linear;
    };

    struct Layer {
        Ref<Texture> texture;

        /// As a fraction of the picture's size.
        QPointF pivot;
        bool additive = false;
        std::vector<Key> keys;

        [[nodiscard]] Pose poseAt(Duration time) const;
    };

    Duration length{};
    std::vector<Layer> layers;
};

} // namespace cardora
