#pragma once

#include <QRect>

#include <memory>
#include <vector>

class QWidget;

namespace cardora {

class Renderer;

/// The widget that the frames are painted on: by the GPU when there is a real one, else by the CPU.
class Surface {
public:
    virtual ~Surface() = default;

    /// Whether the machine has a render node. Looking costs nothing, unlike making an OpenGL context.
    [[nodiscard]] static bool mayHaveGpu();

    /// Fills `window`.
    [[nodiscard]] static std::unique_ptr<Surface> create(QWidget& window, Renderer& renderer);

    virtual void present(const std::vector<QRect>& damage) = 0;
};

} // namespace cardora
