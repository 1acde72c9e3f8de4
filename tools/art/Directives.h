#pragma once

#include "markup/Xml.h"

#include <QSizeF>

namespace cardora::assets {

class Expander;

/// Teaches the expander the elements of art files: <picture>, <clip>, <layer>, <icon> and <emoji>.
void addArtDirectives(Expander& expander);

/// The element's size="width height".
[[nodiscard]] QSizeF sizeOf(Node element);

} // namespace cardora::assets
