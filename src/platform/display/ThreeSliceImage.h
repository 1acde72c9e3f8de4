#pragma once

#include "platform/display/NineSliceImage.h"

namespace cardora {

/// A picture whose two ends keep their length while its middle stretches. Across, it stretches as a whole.
class ThreeSliceImage : public NineSliceImage {
public:
    /// `first` and `middle` are the lengths of the first two slices, in design pixels of the picture.
    ThreeSliceImage(Ref<Texture> texture, double first, double middle,
                    Qt::Orientation direction = Qt::Horizontal);
    ThreeSliceImage(const QString& pictureName, double first, double middle,
                    Qt::Orientation direction = Qt::Horizontal);
};

} // namespace cardora
