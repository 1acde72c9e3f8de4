/*
 * Supplies the diamond pictures, button and close button that RankRewardNotice asks for while it
 * lays itself out. The art is stacked downwards, each piece placed from the one above, and its
 * lower end is handed back as the start of the text's gap. The button opens no ranking itself but
 * sends an event through the context.
 */
#include "features/diamond/notices/ActDiamondRewardPopup.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"

#include <array>

namespace cardora {

namespace {

// In order of place, first to third.
constexpr std::array<const char*, 3> MEDALS{"act-common-diamond-top1-icon", "act-common-diamond-top2-icon",
                                            "act-common-diamond-top3-icon"};
constexpr SlicedSkin DIAMOND_PANEL{"act-common-diamond-reward-background-icon", {40, 40, 40, 40}};
constexpr double DIAMOND_MEDAL_TOP = -10;
constexpr double DIAMOND_ZONE_TOP = 15;
constexpr double DIAMOND_ZONE_SCALE = 0.7;
constexpr double DIAMOND_TITLE_OVERLAP = 5;
constexpr QSizeF DIAMOND_BUTTON{180, 60};
constexpr double DIAMOND_LABEL_DROP = 2;
constexpr SlicedSkin DIAMOND_BUTTON_UP{"act-common-diamond-reward-up", 20, 100};
constexpr SlicedSkin DIAMOND_BUTTON_DOWN{"act-common-diamond-reward-down", 20, 100};

} // namespace

ActDiamondRewardPopup::ActDiamondRewardPopup(int rank) : RankRewardNotice(rank, 0.6) {}

RankRewardNotice::TextPlace ActDiamondRewardPopup::buildArt() {
    DIAMOND_PANEL.addTo(*this, {{}, size()});
    const auto zone = add<Image>("act-common-diamond-reward-zone-background-icon");
    zone->setScale(DIAMOND_ZONE_SCALE);
    zone->setPosition(layoutCenter(0, width(), zone->width()), layoutScale(DIAMOND_ZONE_TOP));
    // shownRank() stays within 1 to 3, so the index stays within 0 to 2 even for a rank outside
    // the podium. The medal is added after the zone and so lies over it, and its top of -10 lets
    // it stand out above the notice's edge.
    const auto medal = add<Image>(MEDALS[shownRank() - 1]);
    medal->setName("medal");
    medal->setPosition(layoutCenter(0, width(), medal->width()), layoutScale(DIAMOND_MEDAL_TOP));
    const auto title = add<Image>("act-common-diamond-title");
    // The title starts 5 design pixels above the medal's lower end, so the two overlap slightly.
    title->setPosition(layoutCenter(0, width(), title->width()),
                       medal->y() + medal->height() - layoutScale(DIAMOND_TITLE_OVERLAP));
    // The rise is left at 0, which centres the prompt between the title and the button.
    return {.top = title->y() + title->height()};
}

Ref<Button> ActDiamondRewardPopup::makeButton() {
    const auto button = add<Button>(DIAMOND_BUTTON_UP, DIAMOND_BUTTON_DOWN);
    button->setMinWidth(layoutScale(DIAMOND_BUTTON.width()));
    button->setMinHeight(layoutScale(DIAMOND_BUTTON.height()));
    button->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    button->setLabelOffset({0, layoutScale(DIAMOND_LABEL_DROP)});
    return button;
}

void ActDiamondRewardPopup::buildCloseButton() {
    // The point (550, 0) in design pixels is the notice's top right corner.
    addCloseButton(*this, layoutScale(QPointF{SIZE.width(), 0}), {this, &ActDiamondRewardPopup::hide});
}

void ActDiamondRewardPopup::onButton() {
    // The base has already called hide() when this runs.
    context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP);
}

} // namespace cardora
