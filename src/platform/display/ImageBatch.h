#pragma once

#include "platform/display/DisplayObject.h"

namespace cardora {

class Image;

/// Many copies of a few images as one untouchable object; cheap to empty and refill every frame.
class ImageBatch : public DisplayObject {
public:
    ImageBatch();
    ~ImageBatch() override;

    /// Stamps the image as it is now: its texture, tint, alpha and place.
    void addImage(const Image& image);
    void reset();

    [[nodiscard]] int numImages() const;

    [[nodiscard]] QRectF localBounds() const override;
    void render(Canvas& canvas) override;

private:
    struct Stamp;
    std::vector<Stamp> _stamps;
};

} // namespace cardora
