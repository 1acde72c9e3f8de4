#pragma once

#include "platform/display/ResizableImage.h"

namespace cardora {

/// A picture whose corners keep their size while its edges and centre stretch.
class NineSliceImage : public ResizableImage {
public:
    /// `center` is the part that stretches, in design pixels of the picture.
    NineSliceImage(Ref<Texture> texture, const QRectF& center);
    NineSliceImage(const QString& pictureName, const QRectF& center);

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override;

private:
    QRectF _center;
};

} // namespace cardora
