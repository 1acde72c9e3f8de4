#pragma once

#include "platform/display/paint/DrawCommand.h"

namespace cardora {

/// The soft halo of one object, made again only when the object's pixels change.
class Glow {
public:
    explicit Glow(Color color) : _color(color) {}

    /// The command that draws the halo beneath `shape`.
    [[nodiscard]] DrawCommand around(std::span<const DrawCommand> shape);

private:
    Color _color;
    std::size_t _shapeFingerprint = 0;
    DrawCommand _halo;
};

} // namespace cardora
