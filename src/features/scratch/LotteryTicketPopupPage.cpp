/*
 * Builds the ticket pop-up and runs its life on the stage, from opening to removal. initialize
 * lays out the cells, the cover images above them, the prize column and the buttons once. Each
 * show then redraws released covers, asks the server for a ticket or just for the count, and
 * attaches the handlers. Removal undoes this: it frees the cover textures and detaches the
 * handlers, but an unsettled ticket keeps its cells and stamps. _firstAdded carries the choice
 * between a new ticket and the current one from one opening to the next.
 */
#include "features/scratch/LotteryTicketPopupPage.h"

#include "features/scratch/LotteryTicketCells.h"
#include "features/scratch/winners/LotterTicketRender.h"
#include "features/scratch/winners/LotteryLightBorder.h"
#include "features/scratch/winners/LotteryWinnersColumn.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/popups/PopUpGrowth.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

#include <cmath>

namespace cardora {

namespace {

constexpr PopUpGrowth GROWTH{.opening = 0.3s, .openingAlpha = 0.5, .closing = 0.3s, .closedScale = 0.3};

// The layout, in design pixels.
constexpr QRectF SCRATCH_FRAME{330, 24, 436, 440};
// The frames are the cells plus this inset on both sides, so a change to a cell size must be
// carried into them: two scratch columns of 208 and 20 make 436, four rows of 105 and 20 make 440,
// and the winning cells give 2 * 132 + 20 = 284 by 146 + 20 = 166.
constexpr double AREA_INSET = 10;
// The winning frame and the operation button share this axis: 28 + 284 / 2 and 70 + 200 / 2 are
// both 170.
constexpr double COLUMN_CENTRE = 170;
constexpr double TITLE_CENTRE_Y = 24;
constexpr QPointF PRIZE_COLUMN_AT{30, 44};
constexpr double TOP_LABEL_Y = 62;
constexpr double CHIP_LABEL_Y = 92;
constexpr QRectF WINNING_FRAME{28, 190, 284, 166};
constexpr double COUNT_Y = 358;
constexpr QRectF OPERATION_BUTTON{70, 382, 200, 60};
/// The rule ends above the rim that the background draws inside its saw-tooth edge.
constexpr double RULE_Y = 442;
constexpr double RULE_WIDTH = 300;
constexpr double CLOSE_INSET = 12;
// Half of this is how far each edge image reaches over the background, so that no gap shows
// between them.
constexpr double SAWTOOTH = 10;

constexpr SlicedSkin AREA_FRAME_SKIN{"lotter-ticket-scratch-area-background", {16, 16, 8, 8}};

Ref<Label> addLabel(Sprite& parent, const QString& text, const TextFormat& format) {
    const auto label = parent.add<Label>(text, format);
    label->setTouchable(false);
    return label;
}

} // namespace

LotteryTicketPopupPage::LotteryTicketPopupPage() {
    setSize(layoutScale(SIZE));
    // The clean-up hangs on leaving the stage rather than on closeHide, so it also runs when the
    // pop-up is removed in another way.
    removedFromStage.add({this, &LotteryTicketPopupPage::onRemoved});
}

// Defined here, where the types that the header only declares are complete.
LotteryTicketPopupPage::~LotteryTicketPopupPage() = default;

// Stamps lie at most half a brush radius apart, so that a fast move leaves an unbroken trail. With
// a radius of 30, a move of 100 gives 100 / 15 = 6.7, rounded up to 7 stamps; a tap without any
// movement still gives 1.
int LotteryTicketPopupPage::stampsFor(double distance, double brushRadius) {
    return std::max(1, int(std::ceil(distance / (brushRadius * 0.5))));
}

// The dark layer is a direct child of the pop-up, so its position is already in the pop-up's
// coordinates. The texture exists only after initialize.
QRectF LotteryTicketPopupPage::scratchArea() const {
    return QRectF(_scratch.dark->position(), _scratch.texture->size());
}

QRectF LotteryTicketPopupPage::winningArea() const {
    return QRectF(_winning.dark->position(), _winning.texture->size());
}

// Needs the winners column, so it may be called only after initialize; isListFolded, in contrast,
// copes without it.
const LotteryLightBorder& LotteryTicketPopupPage::lightBorder() const {
    return _winners->lightBorder();
}

bool LotteryTicketPopupPage::isListFolded() const {
    return !_winners || _winners->isFolded();
}

// Building

void LotteryTicketPopupPage::initialize() {
    PopUp::initialize();
    LotterTicketRender::init();
    addBackground();
    addArea(_scratch, SCRATCH_FRAME, true);
    addArea(_winning, WINNING_FRAME, false);

    _countLabel = addLabel(*this, QString(), textStyles().lotteryTicketTimesLabelFmt);
    _operationButton = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                                 Skins::disabledScale9Textures);
    _operationButton->setName("operation");
    _operationButton->setSize(layoutScale(OPERATION_BUTTON.size()));
    _operationButton->setPosition(layoutScale(OPERATION_BUTTON.topLeft()));
    _operationButton->setLabelFormat(textStyles().tinyLightTextFormat);
    showOperation(Operation::Buy);
    // There is no price and no ticket yet; onUse enables the button.
    _operationButton->setEnabled(false);
    _ruleText = addLabel(*this, Localization::getText("ACTIVITY.ACT_LOTTERY_RULE_DESCRIBE"),
                         textStyles().wheelRuleContentLabelFmt);
    _ruleText->wrapAt(layoutScale(RULE_WIDTH));
    _ruleText->setPosition(layoutScale(COLUMN_CENTRE - RULE_WIDTH / 2), layoutScale(RULE_Y));

    addPrizeColumn();

    // With its pivot in the middle, the brush is centred on the point it is placed at and turns
    // around it.
    _brush = make<Image>("lotter-ticket-brush");
    _brush->centerPivot();
    _stroke = make<Sprite>();
    // The blend mode sits on the sprite around the batch, so a stroke takes pixels away from the
    // cover texture instead of painting on it.
    _stroke->setBlendMode(BlendMode::Erase);
    _stamps = _stroke->add<ImageBatch>();

    _closeButton = makeCloseButton();
    addChild(_closeButton);
    _closeButton->setPosition(width() - _closeButton->width() / 2,
                              -_closeButton->height() / 2 + layoutScale(CLOSE_INSET));
    renewCovers();
    // An undealt ticket must not be wiped, so the covers stay locked until onUse.
    setCoversTouchable(false);
    centerPivot();
}

void LotteryTicketPopupPage::addBackground() {
    const auto background = add<Image>("lotter-ticket-background");
    background->setSize(size());
    const auto top = add<Image>("lotter-ticket-sawtooth-up");
    top->setPosition(0, -top->height() + layoutScale(SAWTOOTH) / 2);
    const auto bottom = add<Image>("lotter-ticket-sawtooth-up");
    // The flipped image extends upwards from its position, which is why its own height is added
    // here, whereas the upper edge subtracts it. The right edge does the same sideways.
    bottom->setScaleY(-1);
    bottom->setPosition(0, height() + bottom->height() - layoutScale(SAWTOOTH) / 2);
    const auto left = add<Image>("lotter-ticket-sawtooth-left");
    left->setPosition(-left->width() + layoutScale(SAWTOOTH) / 2, 0);
    const auto right = add<Image>("lotter-ticket-sawtooth-left");
    right->setScaleX(-1);
    right->setPosition(width() + right->width() - layoutScale(SAWTOOTH) / 2, 0);
    const auto title = add<Image>("lotter-ticket-main-title");
    title->centerPivot();
    title->setPosition(layoutScale(QPointF(COLUMN_CENTRE, TITLE_CENTRE_Y)));
}

// Meant to run once per area, since it appends to the cell lists. The covers and the dark cells
// use the same positions and the same origin, so a point on the cover image is the same point in
// the cells beneath. Scratch cell 5, for example, lies in column 1 and row 1, at (208, 105).
void LotteryTicketPopupPage::addArea(Area& area, QRectF frame, bool isScratch) {
    AREA_FRAME_SKIN.addTo(*this, layoutScale(frame));
    area.isScratch = isScratch;
    const QPointF origin = layoutScale(frame.topLeft() + QPointF(AREA_INSET, AREA_INSET));
    area.dark = add<Sprite>();
    area.dark->setPosition(origin);
    // This sprite is never added to the pop-up; it is only the source from which drawCovers fills
    // the texture.
    area.covers = make<Sprite>();
    const int cells = isScratch ? SCRATCH_CELLS : WINNING_CELLS;
    for (int index = 0; index < cells; ++index) {
        Ref<LotteryTicketCellDark> cell;
        Ref<Image> cover;
        QPointF at;
        if (isScratch) {
            // Cells 0-3 make the left column from the top, 4-7 the right one.
            at = layoutScale(QPointF(LotteryTicketScratchItem::ITEM_WIDTH * (index / 4),
                                     LotteryTicketScratchItem::ITEM_HEIGHT * (index % 4)));
            const auto dark = make<LotteryTicketScratchItemDark>(index);
            // A plain pointer: the dark layer holds the cell as its child and keeps it alive.
            _scratchCells[index] = dark.get();
            cell = dark;
            cover = make<LotteryTicketScratchItem>(index);
        } else {
            at = layoutScale(QPointF(LotteryTicketWinningItem::ITEM_WIDTH * index, 0));
            const auto dark = make<LotteryTicketWinningItemDark>(index);
            _winningCells[index] = dark.get();
            cell = dark;
            cover = make<LotteryTicketWinningItem>(index);
        }
        area.dark->addChild(cell);
        cell->setPosition(at);
        cell->validate();
        area.cells.push_back(cell.get());
        area.covers->addChild(cover);
        cover->setPosition(at);
    }
    area.pointsHit.assign(cells, 0);
    const QSizeF areaSize =
        isScratch
            ? QSizeF(2 * LotteryTicketScratchItem::ITEM_WIDTH, 4 * LotteryTicketScratchItem::ITEM_HEIGHT)
            : QSizeF(2 * LotteryTicketWinningItem::ITEM_WIDTH, LotteryTicketWinningItem::ITEM_HEIGHT);
    area.texture = make<RenderTexture>(layoutScale(areaSize));
    // Added after the dark layer, so that it lies above the cells.
    area.cover = add<Image>(area.texture);
    area.cover->setName(isScratch ? "scratchCover" : "winningCover");
    area.cover->setPosition(origin);
}

void LotteryTicketPopupPage::addPrizeColumn() {
    _winners = add<LotteryWinnersColumn>();
    _winners->setPosition(layoutScale(PRIZE_COLUMN_AT));
    _topLabel = addLabel(*this, QString(), textStyles().lotteryWinHightRewardLabelFormat);
    _chipLabel = addLabel(*this, QString(), textStyles().lotteryWinHightRewardChipLabelFormat);
    showPrize("ACTIVITY.ACT_LOTTERY_MOST_REWARD",
              Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT", Formatter::glance(Amount())));
}

// Label sizes depend on their texts, so showPrize and showCount only raise the flag and the labels
// are centred here.
void LotteryTicketPopupPage::draw() {
    PopUp::draw();
    if (!isInvalid(INVALIDATION_FLAG_REWARD))
        return;
    const double centre = layoutScale(COLUMN_CENTRE);
    for (const auto& [label, top] : {std::pair{_topLabel, TOP_LABEL_Y}, std::pair{_chipLabel, CHIP_LABEL_Y},
                                     std::pair{_countLabel, COUNT_Y}}) {
        const QSizeF shown = settledSize(*label);
        // Rounding keeps the text on whole pixels: a label 101 wide around 170 would start at
        // 119.5 and is put at 120.
        label->setPosition(std::round(centre - shown.width() / 2), layoutScale(top));
    }
}

// Opening and closing

void LotteryTicketPopupPage::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    // On the first opening this makes sure the children exist, which the rest of the method relies
    // on. The covers may have been drawn by then, hence the check that follows.
    validate();
    if (!_coversDrawn)
        drawCovers();
    GROWTH.open(*this);
    // A ticket is requested only if none is waiting. The flag falls before the request, because a
    // failed one raises it again. On other openings the ticket in play is left alone and just the
    // count is refreshed.
    if (_firstAdded) {
        _firstAdded = false;
        _retryUseLotteryTimes = RETRIES;
        useAtOpening();
    } else {
        httpService().POST({{"mod", "ticket"}, {"act", "get"}}, {this, &LotteryTicketPopupPage::onCount});
    }
    attachHandlers();
}

// With the list open, the first call folds it and a second one closes the pop-up.
void LotteryTicketPopupPage::hide() {
    if (!isListFolded())
        return _winners->toggle();
    closeHide();
}

void LotteryTicketPopupPage::closeHide() {
    SoundManager::playButtonClickSound();
    GROWTH.close(*this);
}

void LotteryTicketPopupPage::onRemoved() {
    // A pop-up that was never initialized has no covers, list or buttons to clean up.
    if (!isInitialized())
        return;
    if (!isListFolded())
        _winners->foldAtOnce();
    // Without an unsettled ticket the next opening asks for a new one under whole covers.
    // Otherwise the stamps survive, and the ticket comes back as wiped as it was left.
    if (!_newFlag) {
        _useFlag = false;
        _firstAdded = true;
        renewCovers();
    }
    // Comes after renewCovers, which may just have drawn the textures again.
    releaseCovers();
    detachHandlers();
}

void LotteryTicketPopupPage::attachHandlers() {
    // A second show without a removal in between would otherwise attach each handler twice.
    if (std::exchange(_handlersAttached, true))
        return;
    _scratch.cover->touched.add({this, &LotteryTicketPopupPage::onScratchTouch});
    _winning.cover->touched.add({this, &LotteryTicketPopupPage::onWinningTouch});
    _operationButton->triggered.add({this, &LotteryTicketPopupPage::onOperation});
    _closeButton->triggered.add({this, &LotteryTicketPopupPage::closeHide});
    _winners->winnersButton().triggered.add({this, &LotteryTicketPopupPage::toggleWinners});
}

void LotteryTicketPopupPage::detachHandlers() {
    // Lets the next show attach again. The list below must mirror the one in attachHandlers.
    _handlersAttached = false;
    _scratch.cover->touched.remove({this, &LotteryTicketPopupPage::onScratchTouch});
    _winning.cover->touched.remove({this, &LotteryTicketPopupPage::onWinningTouch});
    _operationButton->triggered.remove({this, &LotteryTicketPopupPage::onOperation});
    _closeButton->triggered.remove({this, &LotteryTicketPopupPage::closeHide});
    _winners->winnersButton().triggered.remove({this, &LotteryTicketPopupPage::toggleWinners});
}

// Labels

void LotteryTicketPopupPage::showPrize(const QString& topTextId, const QString& chipsText) {
    _topLabel->setText(Localization::getText(topTextId));
    _chipLabel->setText(chipsText);
    invalidate(INVALIDATION_FLAG_REWARD);
}

void LotteryTicketPopupPage::showCount() {
    _countLabel->setText(Localization::getText("ACTIVITY.ACT_LOTTERY_LEFT_TIMES", _lotteryNum));
    invalidate(INVALIDATION_FLAG_REWARD);
}

} // namespace cardora
