#pragma once

namespace cardora::devserver {

/// What the servers call the goods in the texts that a player reads, as the game itself names them.
namespace GoodsName {
inline constexpr char CHIPS[] = "chip";
inline constexpr char INVITATION_CARD[] = "Thẻ mời giải đấu";
} // namespace GoodsName

} // namespace cardora::devserver
