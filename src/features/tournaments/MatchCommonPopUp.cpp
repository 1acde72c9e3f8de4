/*
 * Builds the title row and the corner picture on top of the default pop-up frame and keeps both in
 * place. layOutFrame() sets the picture against the panel's lower right corner, above the bottom
 * band, while draw() lays out the title row and then centres it in the header.
 */
#include "features/tournaments/MatchCommonPopUp.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto TITLE_ICON = "match-title-icon";
constexpr auto POKER_PICTURE = "match-pop-up-poker-bg";
constexpr double POKER_SCALE = 2;
constexpr double POKER_RISE = 2;
constexpr double TITLE_GAP = 8;

} // namespace

MatchCommonPopUp::MatchCommonPopUp(double popUpWidth, double popUpHeight, double headerHeight,
                                   double bottomHeight)
    : DefaultPopUp(popUpWidth, popUpHeight, headerHeight, bottomHeight) {}

void MatchCommonPopUp::initialize() {
    DefaultPopUp::initialize();
    pokerBg = background->add<Image>(POKER_PICTURE);
    pokerBg->setTouchable(false);
    pokerBg->setScale(POKER_SCALE);

    titleSprite = add<Sprite>();
    titleSprite->setTouchable(false);
    lefticon = titleSprite->add<Image>(TITLE_ICON);
    rightIcon = titleSprite->add<Image>(TITLE_ICON);
    titleLabel = titleSprite->add<Label>(QString(), textStyles().largeLightTextFormat);
    // The qualified name bypasses a subclass's override, whose own members may not exist yet at
    // this point. The picture was made after the base class initialized, so it still needs its
    // place.
    MatchCommonPopUp::layOutFrame();
}

void MatchCommonPopUp::layOutFrame() {
    DefaultPopUp::layOutFrame();
    if (pokerBg && pokerBg->parent())
        pokerBg->setPosition(POPUP_WIDTH - pokerBg->width(),
                             POPUP_HEIGHT - pokerBg->height() - BOTTOM_HEIGHT - layoutScale(POKER_RISE));
}

void MatchCommonPopUp::draw() {
    DefaultPopUp::draw();
    layOutTitleRow();
    // The shift is the wanted edge less the present one, so repeated draws do not drift: with a
    // width of 560 and a row 200 wide at 30, the first moves it by 150 to 180 and the next by 0.
    const QRectF row = titleSprite->bounds();
    titleSprite->setPosition(titleSprite->x() + (POPUP_WIDTH - row.width()) / 2 - row.left(),
                             titleSprite->y() + (HEADER_HEIGHT - row.height()) / 2 - row.top());
}

void MatchCommonPopUp::layOutTitleRow() {
    const double gap = layoutScale(TITLE_GAP);
    const double labelHeight = titleLabel->height();
    lefticon->setPosition(0, (labelHeight - lefticon->height()) / 2);
    titleLabel->setPosition(lefticon->width() + gap, 0);
    rightIcon->setPosition(titleLabel->x() + titleLabel->width() + gap,
                           (labelHeight - rightIcon->height()) / 2);
}

} // namespace cardora
