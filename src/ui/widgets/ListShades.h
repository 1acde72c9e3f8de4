#pragma once

#include "platform/core/Ref.h"

#include <array>

class QRectF;

namespace cardora {

class DisplayObject;
class Sprite;

/// The thin shadows along the top and the bottom edge of a scrolling list, the upper one mirrored, so that
/// the rows seem to pass under the frame. They start hidden and take no touches.
[[nodiscard]] std::array<Ref<DisplayObject>, 2> addListShades(Sprite& parent, const QRectF& list,
                                                              const char* picture = "common_list_over_lay");

/// Lays the two shadows along a list that has moved or changed its size.
void placeListShades(const std::array<Ref<DisplayObject>, 2>& shades, const QRectF& list);

void showListShades(const std::array<Ref<DisplayObject>, 2>& shades, bool visible);

} // namespace cardora
