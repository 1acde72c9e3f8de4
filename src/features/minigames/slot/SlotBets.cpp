/*
 * Offers two stateless ways to the three bets, arithmetic on the small blind or a search through
 * XML rows, and leaves the choice to the caller.
 */
#include "features/minigames/slot/SlotBets.h"

#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora::SlotBets {

namespace {

constexpr double LARGEST_TIMES = 4;

[[nodiscard]] std::optional<double> numberIn(const Xml& row, const char* name) {
    bool isNumber = false;
    const double number = row.child(name).text().trimmed().toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace

Bets fromSmallBlind(double smallBlind, const Value& multiple, const Value& cap) {
    const int times = multiple.toInt() == 0 ? 1 : multiple.toInt();
    const std::optional<double> largest = cap.number();
    // For a small blind of 50, a multiple of 2 and a cap of 300, the largest bet would be 400, so
    // the bets become 75, 150 and 300.
    if (largest && smallBlind * LARGEST_TIMES * times > *largest)
        return {*largest / 4, *largest / 2, *largest};
    const double first = smallBlind * times;
    return {first, 2 * first, LARGEST_TIMES * first};
}

std::optional<Bets> fromRanges(const Xml& document, double smallBlind) {
    std::optional<Bets> chosen;
    for (const Xml& row : document.children("a")) {
        const auto low = numberIn(row, "sb");
        const auto high = numberIn(row, "mb");
        const auto e = numberIn(row, "e");
        const auto f = numberIn(row, "f");
        const auto g = numberIn(row, "g");
        // A row lacking one of its five numbers is skipped. A range from 50 to 100 holds 100 but
        // not 50.
        if (low && high && e && f && g && *low < smallBlind && smallBlind <= *high)
            chosen = Bets{*e, *f, *g};
    }
    return chosen;
}

} // namespace cardora::SlotBets
