/*
 * Lays out a titled text pop-up. The constructor only keeps the two strings; initialize turns them
 * into labels, lets fitContent settle the height from the wrapped text, and then adds the title
 * and the decoration, which depend on the width and the header alone.
 */
#include "features/penalty/popups/PenaltyKickPopUp.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double TITLE_GAP = 8;
constexpr double CONTENT_INSET = 32;
constexpr double CONTENT_MARGIN = 40;
constexpr auto TITLE_ICON = "football-ranking-item-icon";
constexpr auto DECORATION = "football-popup-title";

} // namespace

PenaltyKickPopUp::PenaltyKickPopUp(QString title, QString content)
    : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT, DEFAULT_BAND_HEIGHT),
      _titleText(std::move(title)), _contentText(std::move(content)) {}

void PenaltyKickPopUp::initialize() {
    DefaultPopUp::initialize();
    _content = add<Label>(_contentText, textStyles().smallLightTextFormat);
    _content->wrapAt(POPUP_WIDTH - layoutScale(2 * CONTENT_INSET));
    _content->setX(layoutScale(CONTENT_INSET));
    fitContent();
    addTitleGroup();
    const auto decoration = add<Image>(DECORATION);
    decoration->setTouchable(false);
    decoration->setPosition((POPUP_WIDTH - decoration->width()) / 2, -decoration->height());
}

void PenaltyKickPopUp::fitContent() {
    // The label has to be wrapped and validated before its height means anything.
    _content->validate();
    const double needed =
        HEADER_HEIGHT + layoutScale(2 * CONTENT_MARGIN) + _content->height() + BOTTOM_HEIGHT;
    // The limit of 420 is the usual 340 plus both margins of 40. Text just under it therefore
    // still fits the usual frame, only with its margins used up.
    if (needed > layoutScale(GROWS_BEYOND)) {
        POPUP_HEIGHT = int(std::ceil(needed));
        layOutFrame();
        setSize(POPUP_WIDTH, POPUP_HEIGHT);
    }
    const double space = POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT;
    _content->setY(HEADER_HEIGHT + (space - _content->height()) / 2);
}

void PenaltyKickPopUp::addTitleGroup() {
    const auto group = add<Sprite>();
    group->setTouchable(false);
    const auto title = group->add<Label>(_titleText, textStyles().titleTextFormat);
    title->validate();
    const auto left = group->add<Image>(TITLE_ICON);
    const double gap = layoutScale(TITLE_GAP);
    const double middle = title->height() / 2;
    left->setY(middle - left->height() / 2);
    title->setX(left->width() + gap);
    const auto right = group->add<Image>(TITLE_ICON);
    right->setPosition(title->x() + title->width() + gap, middle - right->height() / 2);
    // The group is centred by its real bounds. At scale 1, balls 30 wide and a title 100 wide make
    // 30 + 8 + 100 + 8 + 30 = 176, so in a pop-up 600 wide the group starts at 212.
    const QRectF bounds = group->bounds();
    group->setPosition((POPUP_WIDTH - bounds.width()) / 2 - bounds.left(),
                       (HEADER_HEIGHT - title->height()) / 2);
}

} // namespace cardora
