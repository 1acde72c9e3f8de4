/*
 * Lays out a reward notice around the parts its subclasses supply. The art comes first and reports
 * where it ends, the button is set at the bottom, and the prompt goes between them, so this order
 * has to be kept. A press hides the notice and then hands over to the subclass.
 */
#include "features/diamond/notices/RankRewardNotice.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <array>

namespace cardora {

namespace {

constexpr auto FADE = 300ms;
constexpr std::array<const char*, 3> BUTTON_TEXTS{"ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_BUTTON_TOP1",
                                                  "ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_BUTTON_TOP2",
                                                  "ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_BUTTON_TOP3"};
// Design pixels within the notice.
constexpr double BUTTON_BOTTOM = 20;
constexpr double TEXT_SIDE = 40;

} // namespace

RankRewardNotice::RankRewardNotice(int rank, double fadeFrom)
    : DiamondPopUp(SIZE, fadeFrom, FADE), _rank(rank) {}

int RankRewardNotice::shownRank() const {
    // Keeps the indexes into the three-entry tables valid: 2 stays 2, while 0 or 4 becomes 1.
    // rank() still returns the number as given.
    return _rank >= 1 && _rank <= PODIUM ? _rank : 1;
}

void RankRewardNotice::initialize() {
    // Set before buildArt(), which reads size() and width() to place its pictures.
    setSize(layoutScale(SIZE));
    const TextPlace place = buildArt();

    const auto button = makeButton();
    button->setName("notice-button");
    textStyles().tryUseBitmapFont(*button, textStyles().smallLightTextFormat);
    button->setLabel(Localization::getText(BUTTON_TEXTS[shownRank() - 1]));
    // Gives the button its final size for the new label, which the placing below depends on.
    button->validate();
    // The button's lower edge lies at 350 - 20 = 330 design pixels.
    button->setPosition(layoutCenter(0, width(), button->width()),
                        layoutScale(SIZE.height() - BUTTON_BOTTOM) - button->height());
    button->triggered.add({this, [this] {
                               hide();
                               onButton();
                           }});

    const auto prompt = add<Label>();
    textStyles().tryUseTextField(*prompt, textStyles().smallLightTextFormat.aligned(TextAlign::Center));
    // 550 - 2 * 40 = 470 design pixels; the height then follows from the wrapped text.
    prompt->setWidth(layoutScale(SIZE.width() - 2 * TEXT_SIDE));
    prompt->setWordWrap(true);
    prompt->setText(Localization::getText("ACTIVITY.ACT_DIAMOND_WINNER_REWARD_POPUP_LABEL_PROMPT"));
    prompt->validate();
    // Top and button->y() are in screen pixels, but the rise is in design pixels and is scaled
    // here. With a top of 200, a button at 280 and a prompt 40 high, y is (200 + 280 - 40) / 2 =
    // 220, which leaves 20 on each side before the rise.
    prompt->setPosition(layoutScale(TEXT_SIDE),
                        (place.top + button->y() - prompt->height()) / 2 - layoutScale(place.rise));

    buildCloseButton();
}

} // namespace cardora
