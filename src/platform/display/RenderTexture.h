#pragma once

#include "platform/display/Texture.h"

namespace cardora {

class DisplayObject;

/// A texture that display objects are drawn into. It starts transparent and keeps what was drawn.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(QSizeF size);

    /// Draws the object at its own position, with its own blend mode: `BlendMode::Erase` rubs out.
    void draw(DisplayObject& object);
    void clear();
    [[nodiscard]] bool isDrawnOn() const override { return true; }

    /// Lets go of the pixels, for a texture that nothing shows for a while; the next drawing or clearing
    /// starts again from clear ones.
    void release();
};

} // namespace cardora
