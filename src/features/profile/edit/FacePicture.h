#pragma once

#include "platform/core/Ref.h"

#include <QSizeF>

namespace cardora {

class DisplayObject;
class Value;

/// The built-in faces that a picture field may name instead of a photo's address.
namespace FacePicture {

inline constexpr int FACES = 20;

/// Whether the field names a face by its number, whichever number it is.
[[nodiscard]] bool isNumber(const Value& picture);

/// The face of that number, sized; a number that names none gives the default photo of the player's sex.
[[nodiscard]] Ref<DisplayObject> of(const Value& picture, QSizeF size);

} // namespace FacePicture

} // namespace cardora
