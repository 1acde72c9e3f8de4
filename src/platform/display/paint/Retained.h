#pragma once

#include "platform/display/paint/DrawCommand.h"

#include "platform/core/Ref.h"

#include <QHashFunctions>

#include <cstdint>
#include <vector>

namespace cardora {

class Texture;

struct Retained;

/// A run of a frame's commands that one container's drawing gave. A drawing kept from one painting gives the
/// same commands in every frame that shows it, so two frames' runs of one drawing are alike, one for one.
struct KeptRun {
    const Retained* kept = nullptr;
    /// The painting that drew them (`Retained::painting`).
    std::uint64_t painting = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

/// What a container drew in the painting before, kept so that a container whose part of the tree did not
/// change gives its commands again without drawing its children. Only `Canvas` reads and writes it.
struct Retained {
    /// What the commands were drawn under.
    struct Under {
        QTransform transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        QRect clip;

        bool operator==(const Under&) const = default;
    };

    /// A turned or stretched picture drawn once for its placement, which the commands show.
    struct Placement {
        qint64 image = 0;
        QTransform transform;

        bool operator==(const Placement&) const = default;
    };

    /// A picture drawn on in place, as it stood when the commands showed it.
    struct DrawnOn {
        WeakRef<const Texture> texture;
        int revision = 0;
    };

    Under under;
    std::vector<DrawCommand> commands;
    std::vector<Placement> placements;
    std::vector<DrawnOn> drawnOn;
    /// The runs of the containers within, counted from the first of `commands`.
    std::vector<KeptRun> runs;
    /// The painting that drew them (`DisplayObject::paintingsSoFar`).
    std::uint64_t painting = 0;
    /// How often all placed pictures had been let go of when they were drawn.
    std::uint64_t placementsForgotten = 0;
    qsizetype placedKilobytes = 0;
};

inline size_t qHash(const Retained::Placement& placement, size_t seed = 0) {
    return qHashMulti(seed, placement.image, placement.transform);
}

} // namespace cardora
