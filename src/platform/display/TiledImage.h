#pragma once

#include "platform/display/ResizableImage.h"

namespace cardora {

/// Fills its size by repeating a picture.
class TiledImage : public ResizableImage {
public:
    explicit TiledImage(Ref<Texture> texture) : ResizableImage(std::move(texture)) {}
    explicit TiledImage(const QString& pictureName);

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override;
};

} // namespace cardora
