/*
 * Supplies the two skins of the ranking as constant tables of sizes, picture names and a factory
 * for the tab bar. Each accessor builds its table at the first call and then hands out the same
 * object, so pop-ups and rows may keep references to it. The tables also refer to the matching
 * activity look, which ties the band of the ranking to that skin.
 */
#include "features/diamond/ranking/RankingLook.h"

#include "features/diamond/activity/DiamondLook.h"
#include "features/diamond/ranking/ActCommonTabNavigator.h"
#include "features/diamond/ranking/ActTabNavigator.h"
#include "framework/localization/Localization.h"

namespace cardora {

namespace {

// The look stores this skin's address, so it has to stay an object of static lifetime.
constexpr SlicedSkin DIAMOND_ZONE{"act-common-diamond-background-zone-icon", {20, 20, 60, 50}};
constexpr SlicedSkin GOLDEN_TABS{"act-common-golden-key-rank-tab1", 24, 16};
constexpr SlicedSkin GOLDEN_OVERLAY{"act-common-golden-rank-tab1", 22, 16};

// The order must follow the pop-up's day constants, since the tab index is compared with them:
// today 0, yesterday 1. The factories call this when a bar is made, so the texts are looked up
// then and not when the look is built.
QStringList days() {
    return {Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_TODAY_RANK"),
            Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_YESTERDAY_RANK")};
}

} // namespace

// This skin has a zone, so its tabsTop and listAndTabsHeight of 0 are not used; the pop-up derives
// both from the zone.
const RankingLook& diamondRankingLook() {
    static const RankingLook look{
        .size = {720, 520},
        .panel = {"act-common-diamond-rank-background-icon", {40, 40, 40, 40}},
        .panelShortfall = 80,
        .bandHeight = 100,
        .zone = &DIAMOND_ZONE,
        .tabsTop = 0,
        .listAndTabsHeight = 0,
        .title = "act-common-diamond-title",
        .titleTop = -24,
        .titleLeft = "act-common-diamond-left-icon",
        .titleRight = "act-common-diamond-right-icon",
        .makeTabs = [](double width) -> Ref<SteerableTabBar> { return make<ActTabNavigator>(width, days()); },
        .rowCountIcon = "act-common-diamond-icon",
        .rowCountIconScale = 0.8,
        .podium = {"act-common-diamond-top1-icon", "act-common-diamond-top2-icon",
                   "act-common-diamond-top3-icon"},
        .otherPlace = "act-common-diamond-other-icon",
        .claimUp = {"act-common-diamond-reward-up", 20, 100},
        .claimDown = {"act-common-diamond-reward-down", 20, 100},
        .feedId = "ActDiamondFeed",
        .feedImage = "ActDiamondWinner",
        .activity = diamondLook(),
    };
    return look;
}

// Without a zone the tabs start at 18 and share 290 with the list. The panel is 460 - 140 = 320
// high, so a list ending at 18 + 5 + 290 - 16 = 297 stays inside it. The title has no side
// pictures, hence the null names.
const RankingLook& goldenKeyRankingLook() {
    static const RankingLook look{
        .size = {720, 460},
        .panel = {"golden-key-act-common-gloden-key-background-icon", {40, 40, 40, 40}},
        .panelShortfall = 140,
        .bandHeight = 100,
        .zone = nullptr,
        .tabsTop = 18,
        .listAndTabsHeight = 290,
        .title = "gloden-key-background-title-logo",
        .titleTop = -70,
        .titleLeft = nullptr,
        .titleRight = nullptr,
        .makeTabs = [](double width) -> Ref<SteerableTabBar> {
            return make<ActCommonTabNavigator>(width, GOLDEN_TABS, GOLDEN_OVERLAY, days());
        },
        .rowCountIcon = "gloden-key-act-common-gloden-key-top2-icon",
        .rowCountIconScale = 0.3,
        .podium = {"gloden-key-act-common-gloden-key-top2-icon",
                   "sliver-act-common-gloden-key-top1-iconother", "copper-act-common-gloden-key-top1-icon"},
        .otherPlace = "act-common-gloden-key-other-icon",
        .claimUp = {"golden-key-act-common-gloden-key-up", 20, 100},
        .claimDown = {"golden-key-act-common-gloden-key-down", 20, 100},
        .feedId = "ActGoldenkey",
        .feedImage = "ActGoldenKey",
        .activity = goldenKeyLook(),
    };
    return look;
}

} // namespace cardora
