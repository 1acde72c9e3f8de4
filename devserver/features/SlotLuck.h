#pragma once

#include "devserver/base/Units.h"
#include "devserver/poker/Card.h"

#include <QString>

#include <map>
#include <string_view>

namespace cardora::devserver {

class Keeper;
class World;
struct Account;

/// The slot machine's lucky cards: three values a day, which the pay table shows. A winning line that holds
/// all three pays its win that many times in all; the part beyond the spin's own win is a lucky reward,
/// announced on the broadcast link and paid when the game claims it.
struct SlotLuck {
    static constexpr std::string_view KEPT_AS = "slotLuck";

    static constexpr int TIMES = 5;
    static constexpr int CARDS = 3;

    /// The day's lucky values, as the pay table's text: "9ae" for 9, 10 and the ace.
    [[nodiscard]] static QString cardsOf(long long day);
    [[nodiscard]] static bool holdsAll(const Cards& line, long long day);

    /// The rewards announced to the account and not yet claimed, by their time's text.
    std::map<QString, Chips> awaited{};
};

void keep(Keeper& keeper, SlotLuck& luck);

/// Announces the lucky reward of a line that won `win`, when the line holds the day's lucky cards.
void rewardLuckyLine(World& world, Account& account, const Cards& line, Chips win);

} // namespace cardora::devserver
