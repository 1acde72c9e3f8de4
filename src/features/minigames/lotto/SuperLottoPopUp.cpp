/*
 * Builds a pop-up with a pool line at the top and a holder in which pages are swapped. The
 * constructor listens for the opening event, while the room and pool listeners belong to
 * _whileOpen and last only while the pop-up is on the stage. The building steps in initialize
 * depend on their order: addFrame sets _backgroundTop and the size that later steps lay out
 * against, and addPages ends in showPage, which needs the buttons. Pool changes run through onPool
 * and setOldValue to draw, which centres the line again.
 */
#include "features/minigames/lotto/SuperLottoPopUp.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "features/minigames/lotto/LottoBuyInContainer.h"
#include "features/minigames/lotto/LottoRewardList.h"
#include "features/minigames/lotto/LottoRuleScrollContainer.h"
#include "features/minigames/lotto/SuperLottoEntry.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/CloseButton.h"
#include "util/TextFormatManager.h"
#include "util/text/TextStyleSource.h"

#include <cmath>

namespace cardora {

namespace {

constexpr QSizeF PAGE_SIZE{568, 348};
/// The background's left part is stretched to this width, and the same picture mirrored closes it.
constexpr double BACKGROUND_WIDTH = 620;
constexpr double BACKGROUND_CAP = 84;
constexpr double BACKGROUND_MIDDLE = 4;
/// Everything but the coin icon lies beneath it by this much more.
constexpr double EXTRA_HEIGHT = 60;

/// The pool line's band, under the coin icon.
constexpr double POOL_BAND = 72;
constexpr double POOL_GAP = 12;
constexpr double AMOUNT_SIZE = 32;
constexpr QRgb AMOUNT_COLOR = 0xDB0000;

/// The frame of lights round the pool line, from the background's top left corner.
constexpr QPointF DOTS_AT{67, 9};
// Centres run from 10 to 10 + 20 * 28 = 570, which keeps both rows between the side columns at 0
// and 577.
constexpr int DOTS_IN_ROW = 29;
constexpr double DOT_STEP = 20;
constexpr double DOT_ROW_START = 10;
constexpr std::array<double, 2> DOT_ROWS{0, 55};
constexpr std::array<double, 2> DOT_SIDE_ROWS{18, 36};
constexpr std::array<double, 2> DOT_SIDES{0, 577};

constexpr double HELP_X = 84;
constexpr double HELP_TOUCH_GROWTH = 40;
constexpr SlicedSkin WINNERS_UP{"lotto-reward-up", 36, 4};
constexpr SlicedSkin WINNERS_DOWN{"lotto-reward-down", 36, 4};
constexpr double WINNERS_MIN_WIDTH = 152;
constexpr double WINNERS_PADDING = 32;
constexpr double WINNERS_LABEL_RISE = 4;
constexpr double WINNERS_RIGHT = 70;
/// The close button's centre lies on the background's top edge.
constexpr double CLOSE_CENTRE_X = 662 - 8;
constexpr QPointF PAGE_AT{72, 92};

[[nodiscard]] Ref<Button> roundButton(const char* up, const char* down) {
    const auto button = make<Button>(up, down);
    // The button is validated so that its size can be read; the touch area is at least that size
    // plus 40 units in width and in height.
    button->validate();
    button->setMinTouchSize(button->size() + layoutScale(QSizeF(HELP_TOUCH_GROWTH, HELP_TOUCH_GROWTH)));
    return button;
}

} // namespace

SuperLottoPopUp::SuperLottoPopUp() {
    context().addEventListener(UIEventNames::SHOW_SUPER_LOTTO_POPUP, {this, &SuperLottoPopUp::show});
    addedToStage.add({this, &SuperLottoPopUp::onAdded});
    removedFromStage.add({this, [this] { _whileOpen.dropCallbacks(); }});
}

void SuperLottoPopUp::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = true});
}

void SuperLottoPopUp::close() {
    popUpManager().removePopUp(refTo(this));
}

void SuperLottoPopUp::initialize() {
    PopUp::initialize();
    addFrame();
    addPoolLine();
    addButtons();
    addPages();
}

void SuperLottoPopUp::addFrame() {
    const auto coin = add<Image>("lotto-pop-up-coin-icon");
    // The background begins where the coin ends, and the other building steps and draw add this
    // offset to their own heights.
    _backgroundTop = coin->height();
    const auto left = add<ThreeSliceImage>("lotto-pop-up-bg", BACKGROUND_CAP, BACKGROUND_MIDDLE);
    left->setWidth(layoutScale(BACKGROUND_WIDTH));
    left->setY(_backgroundTop);
    const auto right = add<Image>("lotto-pop-up-bg");
    // Mirrored, the picture extends to the left of its x, so it is placed by its right end.
    right->setScaleX(-1);
    // The two halves overlap by one pixel, which leaves no gap at the seam.
    const double width = left->width() + right->width() - 1;
    right->setPosition(width, _backgroundTop);
    coin->setX((width - coin->width()) / 2);
    const auto title = add<Image>("lotto-title");
    title->setPosition((width - title->width()) / 2, _backgroundTop - title->height());

    const auto dots = add<ImageBatch>();
    // One image serves as a stamp, moved to each place and added to the batch there: 2 rows of 29
    // and 4 at the sides make 62 dots.
    const auto dot = make<Image>("lotto-title-dot");
    const auto stamp = [&](double x, double y) {
        dot->centerAt(layoutScale(DOTS_AT + QPointF(x, y)) + QPointF(0, _backgroundTop));
        dots->addImage(*dot);
    };
    for (const double y : DOT_ROWS) {
        for (int i = 0; i < DOTS_IN_ROW; ++i)
            stamp(DOT_ROW_START + DOT_STEP * i, y);
    }
    for (const double x : DOT_SIDES) {
        for (const double y : DOT_SIDE_ROWS)
            stamp(x, y);
    }
    for (const auto& part : std::initializer_list<Ref<DisplayObject>>{coin, left, right, title})
        part->setTouchable(false);
    // The size has to be set before addButtons, which measures the winners button from the right
    // edge.
    setSize(width, left->height() + _backgroundTop + layoutScale(EXTRA_HEIGHT));
}

void SuperLottoPopUp::addPoolLine() {
    _poolCaption = add<Label>(Localization::getText("LOTTO.CURRENT_POOL"), textStyles().lottoCurrentPoolFmt);
    _poolAmount = add<Label>(QString(), TextFormat::bitmap(NUMBER_FONT, layoutScale(AMOUNT_SIZE),
                                                           AMOUNT_COLOR, TextAlign::Center));
    _poolCaption->setTouchable(false);
    _poolAmount->setTouchable(false);
    // Gives the amount its first text. With the value at 0, the next pool other than zero counts
    // as the first and shows at once.
    setOldValue(0);
}

void SuperLottoPopUp::addButtons() {
    const double bandMiddle = _backgroundTop + layoutScale(POOL_BAND) / 2;
    _helpButton = roundButton("slot-help-btn-up", "slot-help-btn-down");
    _returnButton = roundButton("lotto-return-up", "lotto-return-down");
    // Both buttons take the same place; showPage lets just one of them be seen.
    for (const Ref<Button>& button : {_helpButton, _returnButton}) {
        addChild(button);
        button->setPosition(layoutScale(HELP_X), bandMiddle - button->height() / 2);
    }
    _returnButton->setVisible(false);
    _helpButton->triggered.add({this, [this] { showPage(Page::Rules); }});
    _returnButton->triggered.add({this, [this] { showPage(Page::Buy); }});

    _winnersButton = add<Button>(WINNERS_UP, WINNERS_DOWN);
    _winnersButton->setLabel(Localization::getText("LOTTO.REWARD_LIST_TITLE"),
                             textStyles().tinyDarkTextFormat);
    _winnersButton->setMinWidth(layoutScale(WINNERS_MIN_WIDTH));
    _winnersButton->setPadding(paddingOf(layoutScale(WINNERS_PADDING), 0));
    _winnersButton->setLabelOffset({0, -layoutScale(WINNERS_LABEL_RISE)});
    // The width depends on the translated caption, so it has to be settled before the button is
    // set off from the right edge.
    _winnersButton->validate();
    _winnersButton->setPosition(width() - layoutScale(WINNERS_RIGHT) - _winnersButton->width(),
                                _backgroundTop + layoutScale(POOL_BAND));
    _winnersButton->triggered.add({this, [this] { showPage(Page::Winners); }});

    addCloseButton(*this, {layoutScale(CLOSE_CENTRE_X), _backgroundTop}, {this, &SuperLottoPopUp::close});
}

// The three pages are made together and kept in fields, so a page taken out of the holder stays
// alive until it is shown again.
void SuperLottoPopUp::addPages() {
    const QSizeF page = layoutScale(PAGE_SIZE);
    _buyPage = make<LottoBuyInContainer>(page.width(), page.height());
    _rulesPage = make<LottoRuleScrollContainer>(page.width(), page.height());
    _winnersPage = make<LottoRewardList>(page.width(), page.height());
    _pageHolder = add<Sprite>();
    _pageHolder->setPosition(layoutScale(PAGE_AT) + QPointF(0, _backgroundTop));
    showPage(_page);
}

// The holder shows one page at a time; the help button leads to the rules and the return button back.
void SuperLottoPopUp::showPage(Page page) {
    _page = page;
    _helpButton->setVisible(page == Page::Buy);
    _returnButton->setVisible(page != Page::Buy);
    const Ref<DisplayObject> shown = page == Page::Buy     ? Ref<DisplayObject>(_buyPage)
                                     : page == Page::Rules ? Ref<DisplayObject>(_rulesPage)
                                                           : Ref<DisplayObject>(_winnersPage);
    // A page that is already up is left in place instead of being removed and added again.
    if (shown->parent() == _pageHolder.get())
        return;
    _pageHolder->removeChildren();
    _pageHolder->addChild(shown);
}

void SuperLottoPopUp::onAdded() {
    // Listening through _whileOpen means that this event closes the pop-up only while it is on the
    // stage.
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {&_whileOpen, [this] { close(); }});
    model().watchData(ModelKeys::LOTTO_POOL, {&_whileOpen, [this](qint64 pool) { onPool(pool); }});
}

// As at the table's icon: a first amount shows at once, and each later one counts up from the one shown.
void SuperLottoPopUp::onPool(qint64 pool) {
    killTweensOf(this);
    // NaN is tested by itself, because it compares unequal to everything, 0 included.
    const bool isFirst = std::isnan(_oldValue) || _oldValue == 0;
    if (isFirst && pool != 0)
        return setOldValue(double(pool));
    // NaN gets this far only with a pool of 0, and the count then runs from 0 to 0.
    const double from = std::isnan(_oldValue) ? 0 : _oldValue;
    tween(this, SuperLottoEntry::COUNT_TIME).value(from, double(pool), {this, [this](double value) {
                                                                            setOldValue(value);
                                                                        }});
}

void SuperLottoPopUp::setOldValue(double value) {
    // Rounds as the table's entry does: 2.5 becomes 3, and a value that is not finite becomes 0.
    _oldValue = std::isfinite(value) ? std::floor(value + 0.5) : 0;
    // The value is kept even when there is no label yet to show it.
    if (!_poolAmount)
        return;
    _poolAmount->setText(Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                         Amount::of(_oldValue).text());
    invalidate();
}

QString SuperLottoPopUp::poolText() const {
    return _poolAmount ? _poolAmount->text() : QString();
}

// The caption and the amount stay centred as a pair in the band under the coin icon.
void SuperLottoPopUp::draw() {
    PopUp::draw();
    const double gap = layoutScale(POOL_GAP);
    // With a width of 1000, a caption of 200, a gap of 12 and an amount of 188, the pair starts at
    // 300 and the amount at 512. The amount's width changes as it counts, so both places are
    // worked out at each draw.
    const double left = (width() - _poolCaption->width() - gap - _poolAmount->width()) / 2;
    const double band = layoutScale(POOL_BAND);
    _poolCaption->setPosition(left, layoutCenter(_backgroundTop, band, _poolCaption->height()));
    _poolAmount->setPosition(left + _poolCaption->width() + gap,
                             layoutCenter(_backgroundTop, band, _poolAmount->height()));
}

} // namespace cardora
