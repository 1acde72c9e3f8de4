#pragma once

#include "devserver/world/World.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace cardora::devserver {

/// A slot of a prize wheel: the reward id that the client maps to it, its words and picture, the chips that
/// it pays (goods need none), and whether it is a big prize that asks for contact details.
struct WheelPrize {
    int reward;
    QString text;
    QString picture;
    Chips chips = 0;
    bool isBig = false;
};

/// The prize table that a login field names: one entry per slot, slot 1 first, under the root element.
inline QByteArray wheelPrizeTable(const char* root, const std::vector<WheelPrize>& prizes) {
    QByteArray xml = QByteArray("<") + root + ">\n";
    for (int slot = 1; slot <= int(prizes.size()); ++slot) {
        const WheelPrize& prize = prizes[slot - 1];
        xml += QString("  <a><b>%1</b><c>%2</c><d>%3</d><e>%4</e></a>\n")
                   .arg(prize.text.toHtmlEscaped(), prize.picture)
                   .arg(slot)
                   .arg(prize.isBig ? 1 : 0)
                   .toUtf8();
    }
    return xml + "</" + root + ">\n";
}

/// A spin's reward id: the one that a test has chosen, or one of the table's drawn by chance. Its chips are
/// paid at once.
inline int spinWheel(World& world, Account& account, const std::vector<WheelPrize>& prizes,
                     std::optional<int>& chosen) {
    const int reward = chosen ? *std::exchange(chosen, std::nullopt)
                              : prizes[world.chance.between(0, int(prizes.size()) - 1)].reward;
    const auto prize = std::ranges::find(prizes, reward, &WheelPrize::reward);
    if (prize != prizes.end() && prize->chips > 0)
        world.changeMoney(account, prize->chips);
    return reward;
}

} // namespace cardora::devserver
