/*
 * Shows the pay table on the left and the lucky cards with their tips and check box on the right.
 * The parts are created once in initialize, while draw places whatever depends on a label's
 * measured size, and so runs again when a text changes. The lucky cards and their multiple may be
 * set before the pop-up is initialized: they are kept in fields then, and initialize and draw pick
 * them up. Cards are made anew on each draw and on each new list.
 */
#include "features/minigames/slot/SlotBonusPopUp.h"

#include "domain/CookieKeys.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/inputs/SettingCheck.h"
#include "util/TextFormatManager.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{736, 448};
constexpr double INNER_WIDTH = 420;
/// The right part, which holds the lucky cards.
constexpr double RIGHT_LEFT = 436;
constexpr double RIGHT_WIDTH = 736 - RIGHT_LEFT;

constexpr double LINE_X = 16;
constexpr double LINE_WIDTH = 368;
constexpr double FIRST_LINE_Y = 100;
constexpr double ROW_HEIGHT = 32;
constexpr double FIRST_ROW_Y = 116;
constexpr double NAME_X = 48;
constexpr double ODDS_RIGHT = 388;
constexpr double ODDS_SIZE = 20;
constexpr QRgb ODDS_COLOR = 0xF5F5F5;

constexpr double DECORATION_Y = 32;
constexpr double DECORATION_GAP = 32;
// Both are ranges rather than points, with the start in x and the end in y: the span is 436 - 16 =
// 420 wide, the band 116 - 16 = 100 high.
constexpr QPointF TITLE_SPAN{16, 436};
constexpr QPointF TITLE_BAND{16, 116};
constexpr double TIP1_Y = 92;
// Like the cards' top, this is counted with the first tip's height added. The cards start at 92 +
// 32 = 124 and the second tip at 264, which leaves the cards 140 however many lines the first tip
// takes.
constexpr double TIP2_DROP = 264;
constexpr double TIP_WIDTH = 280;
constexpr double CHECK_SCALE = 0.8;
constexpr double CHECK_ROOM = 40;
constexpr double CARD_ROW_GAP = 32;

/// The pay table's top row names the royal flush, the eleventh hand type.
constexpr int TOP_CARD_TYPE_INDEX = 10;

// Takes the left edge and the span in design pixels but the size already scaled, as width() and
// height() give it, and returns a scaled position. It serves vertical centring as well.
[[nodiscard]] double centredIn(double left, double span, double size) {
    return layoutCenter(layoutScale(left), layoutScale(span), size);
}

} // namespace

SlotBonusPopUp::SlotBonusPopUp() : DefaultPopUp(SIZE.width(), SIZE.height()) {}

// The value is read as hexadecimal, so "a" is 10 and "e" is 14. Text that is no number, or a rank
// outside two to ace, gives NO_CARD. Places 0 to 3 take the suits 1 to 4.
Card SlotBonusPopUp::luckyCard(int place, const QString& value) {
    bool isNumber = false;
    const int rank = value.toInt(&isNumber, 16);
    if (!isNumber || rank < Cards::TWO || rank > Cards::ACE)
        return NO_CARD;
    return Cards::of(place < 4 ? place + 1 : Cards::DIAMOND, rank);
}

void SlotBonusPopUp::initialize() {
    DefaultPopUp::initialize();
    for (int i = 0; i < ROWS; ++i) {
        // The lines mark the rows' tops on the inner panel, which lies one band below the pop-up's top.
        const auto line = add<Image>("slot-popup-split-line");
        line->setWidth(layoutScale(LINE_WIDTH));
        line->setPosition(layoutScale(DEFAULT_BAND_HEIGHT + LINE_X),
                          layoutScale(DEFAULT_BAND_HEIGHT + FIRST_LINE_Y + ROW_HEIGHT * i));
        line->setTouchable(false);
    }
    std::vector<Ref<Image>> decorations;
    for (int i = 1; i <= 4; ++i)
        decorations.push_back(background->add<Image>(QString("slot-pop-decoration%1").arg(i)));
    // The first picture's width stands for all four, here and in the step below, so the pictures
    // need equal widths to look evenly spaced.
    const double rowWidth = 4 * decorations[0]->width() + 3 * layoutScale(DECORATION_GAP);
    double decorationX = centredIn(RIGHT_LEFT, RIGHT_WIDTH, rowWidth);
    for (const Ref<Image>& decoration : decorations) {
        decoration->setPosition(decorationX, layoutScale(DECORATION_Y));
        decoration->setTouchable(false);
        decorationX += decorations[0]->width() + layoutScale(DECORATION_GAP);
    }

    _labelSprite = add<Sprite>();
    _labelSprite->setTouchable(false);
    const TextFormat oddsFormat =
        TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(ODDS_SIZE), ODDS_COLOR, TextAlign::Right);
    for (int row = 0; row < ROWS; ++row) {
        const auto name = _labelSprite->add<Label>();
        textStyles().tryUseBitmapFont(*name, textStyles().tinyLightTextFormat);
        // Row 0 takes entry 10 and the multiple 10000, row 8 entry 2 and the multiple 1. The
        // localized names and MULTIPLES must therefore keep matching orders, one rising and the
        // other falling.
        name->setText(Localization::getArrayText("ROOM.CARD_TYPE", TOP_CARD_TYPE_INDEX - row));
        _cardTypeLabelV.push_back(name);
        const auto odds = _labelSprite->add<Label>(
            Localization::getText("COMMON.TIMES", QString::number(MULTIPLES[row])), oddsFormat);
        _oddsLabelV.push_back(odds);
    }

    // The dark style would vanish on the dark panel.
    _check = add<SettingCheck>(Localization::getText("ROOM.SLOT_LUCKY_TIP_CHECK"),
                               textStyles().smallLightTextFormat, textStyles().smallLightTextFormat);
    _check->setScale(CHECK_SCALE);
    // The cookie says whether tips are wanted and the box whether they are stopped, so reading and
    // writing both negate. With no cookie stored, the default of true leaves the box clear.
    _check->setSelectedSilently(!cookieService().readBoolean(CookieKeys::ROOM_SLOT_NEED_TIPS, true));
    _check->changed.add(
        [](bool isSelected) { cookieService().writeBoolean(CookieKeys::ROOM_SLOT_NEED_TIPS, !isSelected); });

    _title = add<Label>(Localization::getText("ROOM.REWARD_ODDS"), textStyles().roomSlotOddsTitleFmt);
    _slotHelp = add<Label>(Localization::getText("ROOM.SLOT_HELP"), textStyles().roomSlotOddsTextFmt);
    _systemTip1 = add<Label>(tip1Text(), textStyles().smallLightCenterTextFormat);
    _systemTip2 = add<Label>(Localization::getText("ROOM.SLOT_LUCKY_POKER_TIP2"),
                             textStyles().smallLightCenterTextFormat);
    for (const Ref<Label>& label : {_title, _slotHelp, _systemTip1, _systemTip2})
        label->setTouchable(false);
    for (const Ref<Label>& tip : {_systemTip1, _systemTip2})
        tip->wrapAt(layoutScale(TIP_WIDTH));
}

void SlotBonusPopUp::layOutFrame() {
    DefaultPopUp::layOutFrame();
    // Set after the base class has laid out the frame, so that the narrower panel leaves the right
    // part free for the cards.
    if (backgroundUp)
        backgroundUp->setWidth(layoutScale(INNER_WIDTH));
}

QString SlotBonusPopUp::tip1Text() const {
    return Localization::getText("ROOM.SLOT_LUCKY_POKER_TIP1", QString::number(_luckyTimes));
}

void SlotBonusPopUp::draw() {
    DefaultPopUp::draw();
    backgroundUp->setWidth(layoutScale(INNER_WIDTH));
    const double titleWidth = TITLE_SPAN.y() - TITLE_SPAN.x();
    _title->setX(centredIn(TITLE_SPAN.x(), titleWidth, _title->width()));
    _slotHelp->setX(centredIn(TITLE_SPAN.x(), titleWidth, _slotHelp->width()));
    // The title and the help line are centred in the band as one block, with the help line
    // directly below the title.
    const double pair = _title->height() + _slotHelp->height();
    _title->setY(centredIn(TITLE_BAND.x(), TITLE_BAND.y() - TITLE_BAND.x(), pair));
    _slotHelp->setY(_title->y() + _title->height());

    _systemTip1->setPosition(centredIn(RIGHT_LEFT, RIGHT_WIDTH, _systemTip1->width()), layoutScale(TIP1_Y));
    _systemTip2->setPosition(centredIn(RIGHT_LEFT, RIGHT_WIDTH, _systemTip2->width()),
                             layoutScale(TIP2_DROP) + _systemTip1->height());

    for (int row = 0; row < ROWS; ++row) {
        const Ref<Label>& name = _cardTypeLabelV[row];
        name->setPosition(layoutScale(NAME_X),
                          centredIn(FIRST_ROW_Y + ROW_HEIGHT * row, ROW_HEIGHT, name->height()));
        const Ref<Label>& odds = _oddsLabelV[row];
        // Odds end at a common right edge whatever their width, and follow the name's y, five
        // design pixels lower in Arabic.
        odds->setPosition(layoutScale(ODDS_RIGHT) - odds->width(),
                          name->y() + (Localization::isArabic() ? layoutScale(5) : 0));
    }

    // The added room shrinks with the check box's own scale, 40 * 0.8 = 32 design pixels. The box
    // is then centred between the second tip's end and the pop-up's bottom.
    const double checkWidth = _check->width() + layoutScale(CHECK_ROOM) * CHECK_SCALE;
    const double tip2Bottom = _systemTip2->y() + _systemTip2->height();
    _check->setPosition(centredIn(RIGHT_LEFT, RIGHT_WIDTH, checkWidth),
                        layoutCenter(tip2Bottom, layoutScale(SIZE.height()) - tip2Bottom, _check->height()));
    // Comes last, and on every draw, because the cards' y depends on the height of the first tip.
    setLuckyPokers();
}

void SlotBonusPopUp::setLuckyPoker(const QStringList& cards) {
    _luckyPoker = cards;
    // Before initialization there is no tip to measure and no background to add to, so the list
    // just waits for draw.
    if (isInitialized())
        setLuckyPokers();
}

void SlotBonusPopUp::setLuckyTimes(int times) {
    _luckyTimes = times;
    // Without a tip yet, the number is enough, as initialize builds the text from it. Otherwise a
    // new text may differ in height, and the redraw moves everything below it.
    if (_systemTip1) {
        _systemTip1->setText(tip1Text());
        invalidate();
    }
}

// One row at a time: each card covers half of the one before, and the row is centred in the right part.
void SlotBonusPopUp::setLuckyPokers() {
    for (const Ref<PokerCard>& card : _luckyCards)
        card->removeFromParent();
    _luckyCards.clear();
    if (_luckyPoker.isEmpty())
        return;
    const double cardWidth = layoutScale(PokerCard::SIZE.width());
    // Five cards take 1 + 4 * 0.5 = 3 card widths. The early return above keeps the count at one
    // or more.
    const double rowWidth = cardWidth + cardWidth * 0.5 * (_luckyPoker.size() - 1);
    const double left = centredIn(RIGHT_LEFT, RIGHT_WIDTH, rowWidth);
    const double y = layoutScale(TIP1_Y + CARD_ROW_GAP) + _systemTip1->height();
    for (int place = 0; place < _luckyPoker.size(); ++place) {
        const Card code = luckyCard(place, _luckyPoker[place]);
        // An unreadable card leaves its place empty, and the others keep their positions and
        // suits.
        if (code == NO_CARD)
            continue;
        const auto card = background->add<PokerCard>(code);
        card->setPosition(left + cardWidth * 0.5 * place, y);
        card->setTouchable(false);
        _luckyCards.push_back(card);
    }
}

} // namespace cardora
