#pragma once

#include "domain/Lists.h"

namespace cardora {

class Value;
struct GiftVO;

/// Reads the server's list of the player's gifts: those still current, those won by achievements and those
/// past their date, in that order.
namespace OwnedGifts {

enum class Lists { All, OverdueOnly };

[[nodiscard]] RecordList<GiftVO> read(const Value& reply, Lists lists);

} // namespace OwnedGifts

} // namespace cardora
