#pragma once

#include <QString>

#include <array>

namespace cardora::devserver {

class Keeper;

/// The gifts that can be worn at a table. A gift's id is its place in this list, counted from 1.
inline constexpr std::array GIFT_EMOJI{"🌹", "🍺",    "☕", "🍷", "🍹", "🍰", "🍜", "🍉", "🧸", "💐",
                                       "🍀", "🧧", "🏮", "🐱", "🐉", "💍", "💎", "👑", "🏆",    "🚗"};
inline constexpr int GIFT_COUNT = int(GIFT_EMOJI.size());

/// The ids of the gifts that tests and the features name.
namespace GiftId {
inline constexpr int ROSE = 1;
inline constexpr int BEER = 2;
inline constexpr int CHOCOLATE_CAKE = 6;
inline constexpr int LUCKY_CAT = 14;
inline constexpr int GOLDEN_DRAGON = 15;
inline constexpr int GOLDEN_CUP = 19;
} // namespace GiftId

/// A gift that an account holds, bought, presented or won.
struct OwnedGift {
    /// How it was come by.
    static constexpr char BOUGHT[] = "1";
    static constexpr char PRESENTED[] = "3";
    static constexpr char ACHIEVED[] = "4";

    int id = 0;
    /// The sender's nick; empty for one the player bought.
    QString desc{};
    QString type{};
    /// Seconds since 1970; 0 for ever.
    qint64 expire = 0;
};

void keep(Keeper& keeper, OwnedGift& gift);

} // namespace cardora::devserver
