#include "devserver/features/SpringState.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

constexpr int PACKS_PER_SPIN = 6;
/// The red packs that each report of hands played brings.
constexpr int PACKS_PER_REPORT = 1;

struct Prize {
    QString text;
    QString picture;
    Chips chips = 0;
    bool isBig = false;
};

/// Slot n holds reward id n.
const std::vector<Prize>& prizes() {
    static const std::vector<Prize> table{
        {"8K chip", "act-wheel-prize-chips-1", 8'000},     {"Thẻ VIP \nBạc", "store_pro_small_6"},
        {"18K chip", "act-wheel-prize-chips-2", 18'000},   {"Cà chua x1", "store_pro_small_20"},
        {"66K chip", "act-wheel-prize-chips-3", 66'000},   {"Điện thoại \nthông minh", "phone", 0, true},
        {"6K chip", "act-wheel-prize-chips-1", 6'000},     {"Hoa hồng x2", "store_pro_small_21"},
        {"888K chip", "act-wheel-prize-chips-4", 888'000}, {"9K chip", "act-wheel-prize-chips-1", 9'000},
        {"28K chip", "act-wheel-prize-chips-2", 28'000},   {"Thẻ VIP \nVàng", "store_pro_small_7"},
    };
    return table;
}

QByteArray prizeTable() {
    QByteArray xml = "<spring>\n";
    for (int slot = 1; slot <= int(prizes().size()); ++slot) {
        const Prize& prize = prizes()[slot - 1];
        xml += QString("  <a><b>%1</b><c>%2</c><d>%3</d><e>%4</e></a>\n")
                   .arg(prize.text.toHtmlEscaped(), prize.picture)
                   .arg(slot)
                   .arg(prize.isBig ? 1 : 0)
                   .toUtf8();
    }
    return xml + "</spring>\n";
}

} // namespace

void addSprings(Site& site) {
    site.loginField("SPRING_ROOT", site.file("wheel/spring.xml", prizeTable()));
    site.operation("spring/getBagNum",
                   [](const Call& call) { return Value(call.account.state.get<SpringState>().packs); });
    site.operation("spring/play", [](const Call& call) -> Value {
        auto& spring = call.account.state.get<SpringState>();
        if (spring.packs < PACKS_PER_SPIN)
            return QString("0");
        spring.packs -= PACKS_PER_SPIN;
        const int reward = spring.nextPrize ? *std::exchange(spring.nextPrize, std::nullopt)
                                            : call.world.chance.between(1, int(prizes().size()));
        if (const Chips chips = prizes()[reward - 1].chips; chips > 0)
            call.world.changeMoney(call.account, chips);
        return QString::number(reward);
    });
    site.operation("spring/report", [](const Call& call) {
        call.account.state.get<SpringState>().packs += PACKS_PER_REPORT;
        return QString("1");
    });
}

} // namespace cardora::devserver
