/*
 * Supplies the golden-key pictures and buttons for RankRewardNotice. The art is the same for each
 * place; the rank shows just in the button's text, which the base chooses. Unlike the diamonds'
 * notice, the button makes its ranking pop-up directly.
 */
#include "features/diamond/notices/ActgoldenRewardPopup.h"

#include "features/diamond/ranking/ActgoldenKeyRankPopup.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {

constexpr SlicedSkin GOLDEN_PANEL{"golden-key-act-common-gloden-key-background-icon", {40, 40, 40, 40}};
constexpr double GOLDEN_LOGO_TOP = 10;
constexpr double GOLDEN_TITLE_SCALE = 0.75;
constexpr double GOLDEN_TEXT_RISE = 38;
constexpr QSizeF GOLDEN_BUTTON{200, 60};
constexpr SlicedSkin GOLDEN_BUTTON_SKIN{"golden-key-act-common-gloden-key-reward-up-1", 30, 140};

} // namespace

ActgoldenRewardPopup::ActgoldenRewardPopup(int rank) : RankRewardNotice(rank, 0.5) {}

RankRewardNotice::TextPlace ActgoldenRewardPopup::buildArt() {
    GOLDEN_PANEL.addTo(*this, {{}, size()});
    const auto title = add<Image>("gloden-key-background-title-logo");
    title->setScale(GOLDEN_TITLE_SCALE);
    // A y of minus its own height puts the title above the notice's top edge, so it takes no room
    // from the logo and the text.
    title->setPosition(layoutCenter(0, width(), title->width()), -title->height());
    const auto logo = add<Image>("gloden-key-reward-logo");
    // The same name as the diamond medal, so either notice's main picture is found by one name.
    logo->setName("medal");
    logo->setPosition(layoutCenter(0, width(), logo->width()), layoutScale(GOLDEN_LOGO_TOP));
    // The gap begins under the logo, not the title. The prompt then stands 38 design pixels above
    // the gap's middle.
    return {.top = logo->y() + logo->height(), .rise = GOLDEN_TEXT_RISE};
}

Ref<Button> ActgoldenRewardPopup::makeButton() {
    // One skin serves both states, so a press does not change the picture.
    const auto button = add<Button>(GOLDEN_BUTTON_SKIN, GOLDEN_BUTTON_SKIN);
    button->setMinWidth(layoutScale(GOLDEN_BUTTON.width()));
    button->setMinHeight(layoutScale(GOLDEN_BUTTON.height()));
    button->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    return button;
}

void ActgoldenRewardPopup::buildCloseButton() {
    const auto close = add<Button>("golden-key-cancel-button", "golden-key-cancel-button");
    close->setName("close");
    // Centred on the top right corner, so half of the button lies outside the notice.
    close->centerAt(layoutScale(QPointF{SIZE.width(), 0}));
    close->triggered.add({this, &ActgoldenRewardPopup::hide});
}

void ActgoldenRewardPopup::onButton() {
    // A new ranking at each press; the base has hidden the notice just before.
    make<ActgoldenKeyRankPopup>()->show();
}

} // namespace cardora
