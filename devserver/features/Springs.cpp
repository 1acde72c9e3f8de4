#include "devserver/base/Keeper.h"
#include "devserver/features/SpringState.h"
#include "devserver/features/WheelPrizes.h"
#include "devserver/http/Site.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

constexpr int PACKS_PER_SPIN = 6;
/// The red packs that each report of hands played brings.
constexpr int PACKS_PER_REPORT = 1;
/// The VIP cards' ids in the store.
constexpr int SILVER_CARD = 6;
constexpr int GOLD_CARD = 7;

/// Slot n holds reward id n, and comes up that many times in ten thousand spins.
const std::vector<WheelPrize>& prizes() {
    static const std::vector<WheelPrize> table{
        {1, "8K chip", "act-wheel-prize-chips-1", {.chips = 8'000}, 2'200},
        {2, "Thẻ VIP \nBạc", "store_pro_small_6", {.vipCard = SILVER_CARD}, 50},
        {3, "18K chip", "act-wheel-prize-chips-2", {.chips = 18'000}, 900},
        {4, "Cà chua x1", "store_pro_small_20", {.throwables = 1}, 800},
        {5, "66K chip", "act-wheel-prize-chips-3", {.chips = 66'000}, 120},
        {6, "Điện thoại \nthông minh", "phone", {.isBig = true}, 1},
        {7, "6K chip", "act-wheel-prize-chips-1", {.chips = 6'000}, 3'320},
        {8, "Hoa hồng x2", "store_pro_small_21", {.throwables = 2}, 500},
        {9, "888K chip", "act-wheel-prize-chips-4", {.chips = 888'000}, 5},
        {10, "9K chip", "act-wheel-prize-chips-1", {.chips = 9'000}, 1'700},
        {11, "28K chip", "act-wheel-prize-chips-2", {.chips = 28'000}, 400},
        {12, "Thẻ VIP \nVàng", "store_pro_small_7", {.vipCard = GOLD_CARD}, 4},
    };
    return table;
}

} // namespace

void keep(Keeper& keeper, SpringState& spring) {
    keeper("packs", spring.packs)("reports", spring.reports)("nextPrize", spring.nextPrize);
}

void addSprings(Site& site) {
    site.loginField("SPRING_ROOT", site.file("wheel/spring.xml", wheelPrizeTable("spring", prizes())));
    site.operation("spring/getBagNum",
                   [](const Call& call) { return Value(call.account.state.get<SpringState>().packs); });
    site.operation("spring/play", [](const Call& call) -> Value {
        auto& spring = call.account.state.get<SpringState>();
        if (spring.packs < PACKS_PER_SPIN)
            return QString("0");
        spring.packs -= PACKS_PER_SPIN;
        return QString::number(spinWheel(call.world, call.account, prizes(), spring.nextPrize));
    });
    // The game's report of ten hands at one tier, taken only for hands that the servers saw played.
    site.operation("spring/report", [](const Call& call) {
        auto& spring = call.account.state.get<SpringState>();
        if (!call.account.state.get<Deeds>().coverAnotherReport(spring.reports))
            return QString("0");
        ++spring.reports;
        spring.packs += PACKS_PER_REPORT;
        return QString("1");
    });
}

} // namespace cardora::devserver
