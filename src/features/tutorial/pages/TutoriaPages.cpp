// The tutorial's two pages, the rules and the hand ranks, and the labels that name the board's cards.

#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/PokerCard.h"
#include "features/tabletop/cards/PokerCardTypeImage.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

#include <array>

namespace cardora {

namespace {

// In design pixels.
constexpr SlicedSkin PAGE_SKIN{"tutoria_text_common_background", 40, 40};
constexpr double PADDING = 12;
constexpr double TEXT_FROM_HOSTESS = 60;
constexpr double FIRST_PARAGRAPH_GAP = 40;
constexpr double PARAGRAPH_GAP = 20;
// Counted as content below the last paragraph, which lifts the text by half of it, 40 design
// pixels.
constexpr double RULE_EXTRA_HEIGHT = 80;
constexpr double RAISED = 6;
constexpr double PICTURE_AFTER_TITLE = 8;
constexpr double PICTURE_AFTER_TEXT = 4;

constexpr double RANK_ROW_GAP = 8;
constexpr double RANK_COLUMN_GAP = 24;
constexpr double RANK_EXTRA_HEIGHT = 32;
constexpr int RANKS_PER_COLUMN = 5;

constexpr auto PAGE_UP = 1s;
constexpr auto PAGE_DOWN = 0.8s;

constexpr SlicedSkin LABEL_FRAME{"tutoria_public_card_tips_frame", {14, 14, 12, 14}};
constexpr double LABEL_STRIP = 32;
constexpr double LABEL_OUTSET = 4;
constexpr double LABEL_BELOW_MIDDLE = 2;

constexpr std::array PARAGRAPHS{"COMMON.TUTORIA_POKER_RULE_POKER_NUM", "COMMON.TUTORIA_POKER_RULE_PLAYER_NUM",
                                "COMMON.TUTORIA_POKER_RULE_WIN"};
constexpr std::array BOARD_LABELS{"COMMON.TUTORIA_PUBLIC_CARD_TIPS_ONE",
                                  "COMMON.TUTORIA_PUBLIC_CARD_TIPS_TWO",
                                  "COMMON.TUTORIA_PUBLIC_CARD_TIPS_THREE"};

// The ground goes in first and so becomes child 0. The page builders rely on that when they shift
// everything but the first child.
Ref<Sprite> makePage() {
    const auto page = make<Sprite>();
    const auto ground = PAGE_SKIN.addTo(*page);
    ground->setWidth(stageWidth());
    return page;
}

/// The title between two cups, centred over the band; returns it.
Ref<Sprite> addTitleRow(Sprite& page, const char* textId, double bandLeft, double bandWidth) {
    const auto row = page.add<Sprite>();
    const auto left = row->add<Image>("match-title-icon");
    const auto title = row->add<Label>(Localization::getText(textId), textStyles().tutoriaRuleTitleFmt);
    const auto right = row->add<Image>("match-title-icon");
    const double gap = layoutScale(PADDING);
    title->setX(left->width() + gap);
    right->setX(title->bounds().right() + gap);
    // The title's height sets the line. An icon taller than the title gets a negative y: 30
    // against 40 gives -5.
    for (const auto& icon : {left, right})
        icon->setY((title->height() - icon->height()) / 2);
    // The row's width is final only once all three parts are in place, so the centring comes last.
    row->setX(bandLeft + (bandWidth - row->width()) / 2);
    return row;
}

} // namespace

void TutoriaOfNovice::creatTutoriaPokerRulePage() {
    pokerRuleBackground = makePage();
    Sprite& page = *pokerRuleBackground;
    const double bandLeft = _hostess->bounds().right();
    const double band = middleBandWidth();
    const auto title = addTitleRow(page, "COMMON.TUTORIA_POKER_RULE_TITLE", bandLeft, band);

    // Made ahead of the text because its width narrows the wrap, but added after it because its
    // position depends on the first paragraph.
    const auto picture = make<Image>("tutoria_poker_image");
    const double textLeft = bandLeft + layoutScale(TEXT_FROM_HOSTESS);
    // Room is left on the right for the picture, clear of the next button.
    const double wrap = band - layoutScale(TEXT_FROM_HOSTESS + PICTURE_AFTER_TITLE) - picture->width();
    double top = title->bounds().bottom() + layoutScale(FIRST_PARAGRAPH_GAP);
    std::vector<Ref<Label>> paragraphs;
    for (const char* textId : PARAGRAPHS) {
        const auto paragraph =
            page.add<Label>(Localization::getText(textId), textStyles().tutoriaWhiteTextFmt);
        // Wrapping has to come before the bounds are read, since the wrapped height decides where
        // the next paragraph starts.
        paragraph->wrapAt(wrap);
        paragraph->setPosition(textLeft, top);
        top = paragraph->bounds().bottom() + layoutScale(PARAGRAPH_GAP);
        paragraphs.push_back(paragraph);
    }
    const QRectF first = paragraphs.front()->bounds();
    // The picture stands clear of whichever reaches further right, the title or the first
    // paragraph. At scale 1, a title ending at 420 and a paragraph ending at 400 put it at 428;
    // with the title ending at 380 it goes to 404.
    const double pictureLeft = title->bounds().right() > first.right()
                                   ? title->bounds().right() + layoutScale(PICTURE_AFTER_TITLE)
                                   : first.right() + layoutScale(PICTURE_AFTER_TEXT);
    picture->setPosition(pictureLeft, first.bottom() - picture->height());
    page.addChild(picture);

    // The page is laid out from y 0 and then lowered as a whole. At scale 1, a page 400 high with
    // its text ending at 300 gives a content of 380 and a shift of 10 - 6 = 4.
    const double content = paragraphs.back()->bounds().bottom() + layoutScale(RULE_EXTRA_HEIGHT);
    const double shift = (page.height() - content) / 2 - layoutScale(RAISED);
    // The ground, child 0, keeps its place; it is the backdrop that the rest is centred on.
    for (const auto& child : page.children())
        if (child.get() != page.children().front().get())
            child->setY(child->y() + shift);
}

void TutoriaOfNovice::creatTutoriaPokerOrderPage() {
    pokerOrderBackground = makePage();
    Sprite& page = *pokerOrderBackground;
    const double bandLeft = _hostess->bounds().right();
    const double band = middleBandWidth();
    const auto title = addTitleRow(page, "COMMON.TUTORIA_POKER_ORDER_TITLE", bandLeft, band);

    std::vector<Ref<PokerCardTypeImage>> ranks;
    // Relies on the rank constants being consecutive integers that rise from the royal flush to
    // the high card.
    for (int rank = PokerCardTypeImage::ROYAL_FLUSH; rank <= PokerCardTypeImage::HIGH_CARD; ++rank) {
        const auto image = page.add<PokerCardTypeImage>(rank);
        // The sizes are read below, so each picture has to be laid out before that.
        image->validate();
        ranks.push_back(image);
    }
    // The first picture's size stands for all of them; the grid is even only while they are
    // equally large.
    const double pictureWidth = ranks.front()->width();
    const double pictureHeight = ranks.front()->height();
    const double left = bandLeft + (band - 2 * pictureWidth - layoutScale(2 * RANK_COLUMN_GAP)) / 2;
    const double firstRow = title->bounds().bottom() + layoutScale(PADDING);
    for (int index = 0; index < std::ssize(ranks); ++index) {
        // The grid fills column by column: index 4 ends the first column, and index 7 lands in
        // column 1, row 2.
        const int column = index / RANKS_PER_COLUMN;
        const int row = index % RANKS_PER_COLUMN;
        ranks[std::size_t(index)]->setPosition(left + column * (pictureWidth + layoutScale(RANK_COLUMN_GAP)),
                                               firstRow + row * (pictureHeight + layoutScale(RANK_ROW_GAP)));
    }
    // The last picture of the first column marks the lowest row, so at least five ranks are
    // needed. At scale 1, a bottom of 400 gives a content of 444, and a page 500 high then shifts
    // by 28.
    const double content =
        ranks[RANKS_PER_COLUMN - 1]->bounds().bottom() + layoutScale(PADDING + RANK_EXTRA_HEIGHT);
    const double shift = (page.height() - content) / 2;
    for (const auto& child : page.children())
        if (child.get() != page.children().front().get())
            child->setY(child->y() + shift);
}

void TutoriaOfNovice::slidePageUp(const Ref<Sprite>& page) {
    // A slide down may still be running, and its end would take the page off the stage again.
    killTweensOf(page);
    // Index 0 puts the page beneath everything else in the background.
    _background->addChildAt(page, 0);
    page->setPosition(0, stageHeight());
    tween(page, PAGE_UP).y(hostessTop());
}

// The page must not be null, though it may be off the stage, in which case nothing happens. It is
// detached only when the slide has ended, so a slidePageUp() in between keeps it.
void TutoriaOfNovice::slidePageDown(const Ref<Sprite>& page) {
    if (!page->parent())
        return;
    killTweensOf(page);
    tween(page, PAGE_DOWN).y(stageHeight()).then({page.get(), [page = page.get()] {
                                                      page->removeFromParent();
                                                  }});
}

void TutoriaOfNovice::makeBoardLabels() {
    // Lets a repeated call replace the labels instead of stacking a second set.
    removeBoardLabels();
    publicCardTipsSprite = make<Sprite>();
    publicCardTipsSprite->setTouchable(false);
    const double cardWidth = PokerCard::CARD_WIDTH;
    const double height = PokerCard::CARD_HEIGHT + layoutScale(LABEL_STRIP);
    // One frame for the first three cards and one for each of the other two, with 8 design pixels
    // extra per card. At scale 1 and a card width of 80 they are 264, 88 and 88 wide and start at
    // 0, 264 and 352. The entries must match BOARD_LABELS in number and order.
    const std::array widths{3 * cardWidth + layoutScale(24), cardWidth + layoutScale(8),
                            cardWidth + layoutScale(8)};
    double left = 0;
    for (std::size_t index = 0; index < widths.size(); ++index) {
        const QRectF frame{left, 0, widths[index], height};
        LABEL_FRAME.addTo(*publicCardTipsSprite, frame);
        const auto label = publicCardTipsSprite->add<Label>(Localization::getText(BOARD_LABELS[index]),
                                                            textStyles().tutoriaYellowTextFmt);
        // The text sits in the strip below the card, a little under its middle. At scale 1, a card
        // height of 110 gives a frame of 142 and a text centre at 142 - 16 + 2 = 128.
        const double strip = height - layoutScale(LABEL_STRIP) / 2 + layoutScale(LABEL_BELOW_MIDDLE);
        label->centerAt({frame.center().x(), strip});
        left += widths[index];
    }
    const QPointF board = PublicCardManager::getContainerPosition();
    // Moved up and left by the outset, so that the frames begin just outside the cards.
    publicCardTipsSprite->setPosition(board - QPointF(layoutScale(LABEL_OUTSET), layoutScale(LABEL_OUTSET)));
    publicCardTipsSprite->setVisible(false);
    _background->addChildAt(publicCardTipsSprite, 0);
}

void TutoriaOfNovice::removeBoardLabels() {
    timeoutNum4.cancel();
    if (publicCardTipsSprite)
        std::exchange(publicCardTipsSprite, nullptr)->removeFromParent();
}

} // namespace cardora
