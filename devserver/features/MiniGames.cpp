#include "devserver/http/Site.h"

namespace cardora::devserver {

namespace {

/// The day's lucky cards, one hexadecimal value each, and what they multiply.
constexpr auto LUCKY_CARDS = "9ae";
constexpr int LUCKY_TIMES = 5;

constexpr int TIGER_MULTIPLE = 2;
constexpr Chips TIGER_MAX = 200'000'000;

/// The slot machine's bets by small blind: above `sb`, up to `mb`.
QByteArray betRanges() {
    struct Range {
        Chips above;
        Chips upTo;
    };
    constexpr std::array RANGES{
        Range{0, 100},          Range{100, 1'000},         Range{1'000, 10'000},
        Range{10'000, 100'000}, Range{100'000, 1'000'000}, Range{1'000'000, 100'000'000}};
    QByteArray document = "<root>\n";
    for (const auto& [above, upTo] : RANGES) {
        document += QString("  <a><sb>%1</sb><mb>%2</mb><e>%3</e><f>%4</f><g>%5</g></a>\n")
                        .arg(above)
                        .arg(upTo)
                        .arg(upTo)
                        .arg(2 * upTo)
                        .arg(5 * upTo)
                        .toUtf8();
    }
    return document + "</root>\n";
}

} // namespace

void addMiniGames(Site& site) {
    site.loginField("slotSwitch", 1);
    site.loginField("TIGER_MULTIPLE", TIGER_MULTIPLE);
    site.loginField("TIGER_MAX", TIGER_MAX);
    site.loginField("SLOT_ROOT", site.file("slot/bets.xml", betRanges()));
    site.constant("tiger/getLucky", result(0).set("lucky", LUCKY_CARDS).set("times", LUCKY_TIMES));
}

} // namespace cardora::devserver
