/*
 * Holds the two skins of the diamond activity as constant tables of pictures, sizes, text keys and
 * text formats. Each function builds its table at its first call and returns the same object at
 * later ones, so the text styles are read once per skin and stay as they were then.
 * DiamondActivityPopUp keeps just a reference to its look, which the static storage keeps valid
 * for as long as a pop-up can need it. A difference between the skins is expressed here by a value
 * or a null picture rather than by a branch on the skin.
 */
#include "features/diamond/activity/DiamondLook.h"

#include "util/TextFormatManager.h"

namespace cardora {

using namespace std::chrono_literals;

// The diamond skin. Its panel is 520 - 110 = 410 design pixels high, which leaves 110 below it for
// the band. The band is one piece, so both of its ends are null and the middle's inset is 0. The
// empty zoneSize is a default QSizeF, whose sides are -1 and thus count as not set, so the zone is
// drawn at zoneScale 0.8. Designated initializers must follow the order of the fields in
// DiamondLook, so a new field goes in at the same place in both tables.
const DiamondLook& diamondLook() {
    const auto& styles = textStyles();
    static const DiamondLook look{
        .size = {720, 520},
        .fadeFrom = 0.5,
        .fade = 300ms,
        .panelShortfall = 110,
        .tooFewText = "ACTIVITY.ACT_DIAMOND_WINNER_DIAMOND_NUMBER_INSUFFICIENT",
        .rankButtonText = "ACTIVITY.ACT_DIAMOND_WINNER_BUTTON_RANK_LABEL",
        .diamondsCaption = "ACTIVITY.ACT_DIAMOND_WINNER_REWARD_NUMBER_LABEL",
        .feedId = "ActDiamondFeed",
        .feedImage = "ActDiamondWinner",
        .panel = {"act-common-diamond-background-icon", {40, 40, 40, 40}},
        .band = {"act-common-diamond-personal -information-background-icon", 40, 640},
        .bandLeft = nullptr,
        .bandRight = nullptr,
        .bandMiddleInset = 0,
        .placeLeft = 196,
        .title = "act-common-diamond-title",
        .titleLeft = "act-common-diamond-left-icon",
        .titleRight = "act-common-diamond-right-icon",
        .closeButton = nullptr,
        .rankUp = "act-common-diamond-button-up",
        .rankDown = "act-common-diamond-button-down",
        .rankButtonSize = {160, 50},
        .zone = "act-common-diamond-reward-zone-background-icon",
        .zoneScale = 0.8,
        .zoneSize = {},
        .tiers = {{{"login-reward-chips-light-3", 0.8, nullptr, styles.actDiamondWinnerleftRewardLabelFmt},
                   {"login-reward-chips-light-4", 0.8, nullptr, styles.actDiamondWinnerleftRewardLabelFmt},
                   {"login-reward-chips-light-5", 0.8, nullptr, styles.actDiamondWinnerleftRewardLabelFmt}}},
        .exchangeUp = {"act-common-diamond-reward-up", {20, 20, 100, 20}},
        .exchangeDown = {"act-common-diamond-reward-down", {20, 20, 100, 20}},
        .exchangeDisabled = {"act-common-diamond-gray-reward-down", {20, 20, 100, 20}},
        .exchangeIcon = "act-common-diamond-icon",
        .countIcon = "act-common-diamond-icon",
        .countIconScale = 1,
        .numberZone = {"act-common-diamond-number-zone", 16, 28},
        .tableStrip = {"act-common-diamond-background-zone-icon", {20, 20, 60, 50}},
        .rankButtonFormat = styles.smallLightTextFormat,
        .bandTextFormat = styles.actDiamondWinnerMyRankLabelFmt,
        .captionFormat = styles.actDiamondWinnerRewardValueLabelFmt,
    };
    // A reference to the one static look; a copy would leave the pop-up's stored reference
    // dangling.
    return look;
}

// The golden-key skin. Its panel is 470 - 140 = 330 design pixels high, and its fade lasts twice
// as long as the diamond's. The band is a middle between two end pictures, and the zone is
// stretched to 120 by 140, so its zoneScale of 1 has no say. Each tier has its own frame and text
// format, where the diamond's three share one format and have no frame. The outer two braces of
// `tiers` belong to std::array and the array inside it; the third opens the first Tier.
const DiamondLook& goldenKeyLook() {
    const auto& styles = textStyles();
    static const DiamondLook look{
        .size = {720, 470},
        .fadeFrom = 0.6,
        .fade = 600ms,
        .panelShortfall = 140,
        .tooFewText = "ACTIVITY.ACT_GK_WINNER_GK_NUMBER_INSUFFICIENT",
        .rankButtonText = "ACTIVITY.ACT_GK_BUTTON_RANK_LABEL",
        .diamondsCaption = "ACTIVITY.ACT_GLODEN_REWARD_NUMBER_LABEL",
        .feedId = "ActGoldenkey",
        .feedImage = "ActGoldenKey",
        .panel = {"golden-key-act-common-gloden-key-background-icon", {40, 40, 40, 40}},
        .band = {"act-common-diamond-personal -information-background-icon-midle", {20, 20, 64, 60}},
        .bandLeft = "act-common-diamond-personal -information-background-icon-left",
        .bandRight = "act-common-diamond-personal -information-background-icon-right",
        .bandMiddleInset = 104,
        .placeLeft = 96,
        .title = "gloden-key-background-title-logo",
        .titleLeft = nullptr,
        .titleRight = nullptr,
        .closeButton = "golden-key-cancel-button",
        .rankUp = "golden-key-act-common-gloden-key-button-up",
        .rankDown = "golden-key-act-common-gloden-key-button-up",
        .rankButtonSize = {140, 50},
        .zone = "golden-key-commond-reward-background",
        .zoneScale = 1,
        .zoneSize = {120, 140},
        .tiers = {{{"copper-act-common-gloden-key-top1-icon", 0.8, "copper-key-background-boradFraem",
                    styles.glodenKeyleftRewardLabelFmt},
                   {"sliver-act-common-gloden-key-top1-iconother", 0.8, "sliver-key-background-boradFraem",
                    styles.glodenKeMiddleRewardLabelFmt},
                   {"gloden-key-act-common-gloden-key-top2-icon", 0.6, "golden-key-background-boradFraem",
                    styles.glodenKeRightRewardLabelFmt}}},
        .exchangeUp = {"golden-key-act-common-gloden-key-up", {20, 20, 100, 20}},
        .exchangeDown = {"golden-key-act-common-gloden-key-down", {20, 20, 100, 20}},
        .exchangeDisabled = {"golden-key-act-common-gloden-key-down-dis", {20, 20, 100, 20}},
        .exchangeIcon = nullptr,
        .countIcon = "gloden-key-reward-button-icon",
        .countIconScale = 0.6,
        .numberZone = {"gloden-key-act-common-gloden-key-number-zone", 16, 28},
        .tableStrip = {"act-common-golden-background-zone-icon", {20, 20, 60, 50}},
        .rankButtonFormat = styles.glodenkeyMyRankLabelFmt,
        .bandTextFormat = styles.glodenkeyMyRankLabelFmt,
        .captionFormat = styles.glodenKeRightRewardValueLabelFmt,
    };
    // Also static, and apart from the diamond's, so both skins can be in use in the same run.
    return look;
}

} // namespace cardora
