#pragma once

#include "platform/core/Ref.h"

namespace cardora {
class Texture;
}

/// The dealers' pictures. The servers name a dealer by an actual id; an edition may show another's picture
/// for it.
namespace cardora::DealerUtil {

[[nodiscard]] int getImageId(int actualId);

/// The player's own dealer, else the edition's.
[[nodiscard]] int deafaultId();

/// Null when there is no such picture. With `useDefault`, the default dealer stands in for a missing one.
[[nodiscard]] Ref<Texture> getDealerTexture(int actualId, bool useDefault = false);

/// How far below the table's top edge the picture begins, in screen pixels; usually negative.
[[nodiscard]] double getRoomDealerY(int actualId);

} // namespace cardora::DealerUtil
