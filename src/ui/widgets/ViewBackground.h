#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A picture stretched over the whole stage.
class ViewBackground : public Image {
public:
    explicit ViewBackground(const QString& pictureName);
};

} // namespace cardora
