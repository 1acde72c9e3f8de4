#include "features/scratch/LotteryTicketPopupPage.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/scratch/LotterTicketRender.h"
#include "features/scratch/LotteryLightBorder.h"
#include "features/scratch/LotteryTicketCells.h"
#include "features/tasks/reward/TaskRewardAnimation.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/CloseButton.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

#include <cmath>
#include <numbers>

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr int RETRIES = 3;
constexpr int LARGEST_PRIZE_TIMES = 1000;

constexpr auto OPENING = 0.3s;
constexpr double OPENING_ALPHA = 0.5;
constexpr auto CLOSING = 0.3s;
constexpr double CLOSED_SCALE = 0.3;
constexpr auto FOLDING = 0.4s;

// The layout, in design pixels.
constexpr QRectF SCRATCH_FRAME{330, 24, 436, 440};
constexpr double AREA_INSET = 10;
constexpr double COLUMN_CENTRE = 170;
constexpr double TITLE_CENTRE_Y = 26;
constexpr QRectF CIRCLE_FRAME{30, 48, 280, 104};
constexpr double CIRCLE_FRAME_OPEN = 464;
constexpr QPointF BAND_AT{36, 54};
constexpr double BORDER_HEIGHT = 92;
constexpr double BORDER_HEIGHT_OPEN = 452;
constexpr double TOP_LABEL_Y = 66;
constexpr double CHIP_LABEL_Y = 96;
constexpr QRectF LIST_WINDOW{36, 146, 268, 400};
constexpr QSizeF LIST_SIZE{268, 360};
constexpr double WINNERS_BUTTON_TOP = 366;
constexpr double WINNERS_BUTTON_WIDTH = 170;
constexpr QRectF WINNING_FRAME{28, 198, 284, 166};
constexpr double COUNT_Y = 366;
constexpr QRectF OPERATION_BUTTON{70, 392, 200, 60};
constexpr double RULE_Y = 454;
constexpr double RULE_WIDTH = 300;
constexpr double CLOSE_INSET = 12;
constexpr double SAWTOOTH = 10;

constexpr SlicedSkin AREA_FRAME_SKIN{"lotter-ticket-scratch-area-background", {16, 16, 8, 8}};
constexpr SlicedSkin CIRCLE_FRAME_SKIN{"lotter-ticket-circle-border", {20, 20, 240, 64}};

/// A reply that is, white space aside, a whole number.
std::optional<int> wholeNumberOf(const QString& text) {
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

/// Numbers compare as values: 7 equals "7".
bool sameNumber(const Value& one, const Value& other) {
    const auto a = one.number();
    const auto b = other.number();
    return a && b ? *a == *b : one.toString() == other.toString();
}

/// A complete ticket: two winning numbers and eight cells of a number and its chips.
bool isCompleteTicket(const Value& number) {
    if (!number.isObject() || !number["num"].exists() || !number["tag"].exists())
        return false;
    const Value& win = number["win"];
    const Value& lose = number["lose"];
    return win.isArray() && win.items().size() == 2 && lose.isArray() && lose.items().size() == 8 &&
           std::ranges::all_of(lose.items(),
                               [](const Value& cell) { return cell.isArray() && cell.items().size() == 2; });
}

Ref<Label> addLabel(Sprite& parent, const QString& text, const TextFormat& format) {
    const auto label = parent.add<Label>(text, format);
    label->setTouchable(false);
    return label;
}

} // namespace

LotteryTicketPopupPage::LotteryTicketPopupPage() {
    setSize(layoutScale(SIZE));
    removedFromStage.add({this, &LotteryTicketPopupPage::onRemoved});
}

LotteryTicketPopupPage::~LotteryTicketPopupPage() = default;

int LotteryTicketPopupPage::stampsFor(double distance, double brushRadius) {
    return std::max(1, int(std::ceil(distance / (brushRadius * 0.5))));
}

QRectF LotteryTicketPopupPage::scratchArea() const {
    return QRectF(_scratch.dark->position(), _scratch.texture->size());
}

QRectF LotteryTicketPopupPage::winningArea() const {
    return QRectF(_winning.dark->position(), _winning.texture->size());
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
    _operationButton->setEnabled(false);
    _ruleText = addLabel(*this, Localization::getText("ACTIVITY.ACT_LOTTERY_RULE_DESCRIBE"),
                         textStyles().wheelRuleContentLabelFmt);
    _ruleText->wrapAt(layoutScale(RULE_WIDTH));
    _ruleText->setPosition(layoutScale(COLUMN_CENTRE - RULE_WIDTH / 2), layoutScale(RULE_Y));

    addPrizeColumn();
    addWinnersList();

    _brush = make<Image>("lotter-ticket-brush");
    _brush->centerPivot();
    _brush->setBlendMode(BlendMode::Erase);

    _closeButton = makeCloseButton();
    addChild(_closeButton);
    _closeButton->setPosition(width() - _closeButton->width() / 2,
                              -_closeButton->height() / 2 + layoutScale(CLOSE_INSET));
    renewCovers();
    setCoversTouchable(false);
    centerPivot();
}

void LotteryTicketPopupPage::addBackground() {
    const auto background = add<Image>("lotter-ticket-background");
    background->setSize(size());
    const auto top = add<Image>("lotter-ticket-sawtooth-up");
    top->setPosition(0, -top->height() + layoutScale(SAWTOOTH) / 2);
    const auto bottom = add<Image>("lotter-ticket-sawtooth-up");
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

void LotteryTicketPopupPage::addArea(Area& area, QRectF frame, bool isScratch) {
    AREA_FRAME_SKIN.addTo(*this, layoutScale(frame));
    area.isScratch = isScratch;
    const QPointF origin = layoutScale(frame.topLeft() + QPointF(AREA_INSET, AREA_INSET));
    area.dark = add<Sprite>();
    area.dark->setPosition(origin);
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
    area.cover = add<Image>(area.texture);
    area.cover->setName(isScratch ? "scratchCover" : "winningCover");
    area.cover->setPosition(origin);
}

void LotteryTicketPopupPage::addPrizeColumn() {
    _circleFrame = CIRCLE_FRAME_SKIN.addTo(*this, layoutScale(CIRCLE_FRAME));
    const auto band = add<Image>("lotter-ticket-reward-zone-overlay");
    band->setPosition(layoutScale(BAND_AT));
    _topLabel = addLabel(*this, QString(), textStyles().lotteryWinHightRewardLabelFormat);
    _chipLabel = addLabel(*this, QString(), textStyles().lotteryWinHightRewardChipLabelFormat);
    _lightBorder = add<LotteryLightBorder>();
    _lightBorder->setPosition(layoutScale(BAND_AT));
    _lightBorder->setBorderHeight(layoutScale(BORDER_HEIGHT));
    showPrize("ACTIVITY.ACT_LOTTERY_MOST_REWARD",
              Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT", Formatter::formatBigNumber(0)));
}

void LotteryTicketPopupPage::addWinnersList() {
    const QRectF window = layoutScale(LIST_WINDOW);
    _listWindow = add<Sprite>();
    _listWindow->setPosition(window.topLeft());
    _listWindow->setClipRect(QRectF({}, window.size()));
    _listContainer = _listWindow->add<Sprite>();
    _listContainer->setY(-layoutScale(LIST_SIZE.height()));
    _winnersList = _listContainer->add<List<Value>>(rowsOf<LotterTicketRender>);
    _winnersList->setSize(layoutScale(LIST_SIZE));
    _winnersButton =
        _listContainer->add<DynamicHitAreaButton>("lotter-ticket-winners-up", "lotter-ticket-winners-down");
    _winnersButton->setName("winners");
    _winnersButton->setLabel(Localization::getText("ACTIVITY.ACT_LOTTERY_REWARD_LIST"));
    _winnersButton->setLabelFormat(textStyles().tinyLightTextFormat);
    _winnersButton->setWidth(std::max(layoutScale(WINNERS_BUTTON_WIDTH), _winnersButton->width()));
    _winnersButton->setPosition((window.width() - _winnersButton->width()) / 2,
                                layoutScale(WINNERS_BUTTON_TOP));
}

void LotteryTicketPopupPage::draw() {
    PopUp::draw();
    if (!isInvalid(INVALIDATION_FLAG_REWARD))
        return;
    const double centre = layoutScale(COLUMN_CENTRE);
    for (const auto& [label, top] : {std::pair{_topLabel, TOP_LABEL_Y}, std::pair{_chipLabel, CHIP_LABEL_Y},
                                     std::pair{_countLabel, COUNT_Y}}) {
        const QSizeF shown = settledSize(*label);
        label->setPosition(std::round(centre - shown.width() / 2), layoutScale(top));
    }
}

// Opening and closing

void LotteryTicketPopupPage::show() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    validate();
    setAlpha(OPENING_ALPHA);
    keepCentred();
    killTweensOf(this);
    tween(this, OPENING)
        .scale(1)
        .alpha(1)
        .ease(Ease::CubicInOut)
        .onUpdate({this, &LotteryTicketPopupPage::keepCentred});
    if (_firstAdded) {
        _firstAdded = false;
        _retryUseLotteryTimes = RETRIES;
        useAtOpening();
    } else {
        httpService().POST({{"mod", "ticket"}, {"act", "get"}}, {this, &LotteryTicketPopupPage::onCount});
    }
    attachHandlers();
}

void LotteryTicketPopupPage::keepCentred() {
    setPosition(stageWidth() / 2, stageHeight() / 2);
}

void LotteryTicketPopupPage::hide() {
    if (!isListFolded())
        return toggleWinners();
    closeHide();
}

void LotteryTicketPopupPage::closeHide() {
    SoundManager::playButtonClickSound();
    killTweensOf(this);
    tween(this, CLOSING)
        .scale(CLOSED_SCALE)
        .alpha(0)
        .ease(Ease::CubicOut)
        .onUpdate({this, &LotteryTicketPopupPage::keepCentred})
        .then({this, [this] {
                   if (popUpManager().isPopUp(*this))
                       popUpManager().removePopUp(refTo(this));
               }});
}

void LotteryTicketPopupPage::onRemoved() {
    if (!isInitialized())
        return;
    if (!isListFolded())
        foldAtOnce();
    if (!_newFlag) {
        _useFlag = false;
        _firstAdded = true;
        renewCovers();
    }
    detachHandlers();
}

void LotteryTicketPopupPage::attachHandlers() {
    if (std::exchange(_handlersAttached, true))
        return;
    _scratch.cover->touched.add({this, &LotteryTicketPopupPage::onScratchTouch});
    _winning.cover->touched.add({this, &LotteryTicketPopupPage::onWinningTouch});
    _operationButton->triggered.add({this, &LotteryTicketPopupPage::onOperation});
    _closeButton->triggered.add({this, &LotteryTicketPopupPage::closeHide});
    _winnersButton->triggered.add({this, &LotteryTicketPopupPage::toggleWinners});
}

void LotteryTicketPopupPage::detachHandlers() {
    _handlersAttached = false;
    _scratch.cover->touched.remove({this, &LotteryTicketPopupPage::onScratchTouch});
    _winning.cover->touched.remove({this, &LotteryTicketPopupPage::onWinningTouch});
    _operationButton->triggered.remove({this, &LotteryTicketPopupPage::onOperation});
    _closeButton->triggered.remove({this, &LotteryTicketPopupPage::closeHide});
    _winnersButton->triggered.remove({this, &LotteryTicketPopupPage::toggleWinners});
}

// Dealing

void LotteryTicketPopupPage::sendUse(const Callback<>& onFailure) {
    httpService().POST({{"mod", "ticket"}, {"act", "use"}}, {this, &LotteryTicketPopupPage::onUse}, onFailure,
                       onFailure);
}

void LotteryTicketPopupPage::useAtOpening() {
    sendUse({this, &LotteryTicketPopupPage::onUseFailureAtOpening});
}

void LotteryTicketPopupPage::onUseFailureAtOpening() {
    Utils::badNetworkHandler();
    _firstAdded = true;
    if (_retryUseLotteryTimes-- >= 0)
        useAtOpening();
}

void LotteryTicketPopupPage::onUse(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.isObject() || !reply["ret"].exists()) {
        // Repeated from what is left of the budget, however the request was sent.
        _firstAdded = true;
        if (_retryUseLotteryTimes-- >= 0)
            sendUse({this, &LotteryTicketPopupPage::onUseFailureAtOpening});
        return;
    }
    _buyprice = reply["buyprice"].number().value_or(0);
    const int ret = reply["ret"].toInt(-1);
    if (ret == 0) {
        _lotteryNum = 0;
    } else if (ret == 1 && isCompleteTicket(reply["number"])) {
        deal(reply);
    }
    setCoversTouchable(true);
    _operationButton->setEnabled(true);
    showOperation(Operation::Buy);
    showPrize("ACTIVITY.ACT_LOTTERY_MOST_REWARD",
              Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT",
                                    Formatter::formatBigNumber(_buyprice.value_or(0) * LARGEST_PRIZE_TIMES *
                                                               double(currencyMultiple()))));
    showCount();
    _retryUseLotteryTimes = RETRIES;
}

void LotteryTicketPopupPage::deal(const Value& reply) {
    _lotteryData = reply;
    const Value& number = reply["number"];
    _scratchedCount = 0;
    _useFlag = false;
    _newFlag = true;
    _isScratchAreaExpose = false;
    _isWinningAreaExpose = false;
    _scratchRewardIndex = -1;
    _winningRewardIndex = -1;
    _lotteryNum = number["num"].toInt();
    _rewardFlag = number["tag"].toInt();
    if (_rewardFlag != 0)
        findRewardPair(number);
    for (int index = 0; index < SCRATCH_CELLS; ++index) {
        const Value& cell = number["lose"].items()[index];
        LotteryTicketScratchItemDark& dark = *_scratchCells[index];
        dark.setNumberText(cell.items()[0].toString());
        dark.setChipText(cell.items()[1].number().value_or(0));
        dark.setLightLabel(false);
        dark.setScratched(false);
    }
    for (int index = 0; index < WINNING_CELLS; ++index) {
        LotteryTicketWinningItemDark& dark = *_winningCells[index];
        dark.setWinnningText(number["win"].items()[index].toString());
        dark.setLightLabel(false);
        dark.setScratched(false);
    }
    for (Area* area : {&_scratch, &_winning}) {
        std::ranges::fill(area->pointsHit, 0);
        for (LotteryTicketCellDark* cell : area->cells)
            cell->validate();
    }
    renewCovers();
}

void LotteryTicketPopupPage::findRewardPair(const Value& number) {
    const auto& cells = number["lose"].items();
    for (int winning = 0; winning < WINNING_CELLS; ++winning) {
        for (int scratch = 0; scratch < SCRATCH_CELLS; ++scratch) {
            if (sameNumber(cells[scratch].items()[0], number["win"].items()[winning])) {
                _scratchRewardIndex = scratch;
                _winningRewardIndex = winning;
                break;
            }
        }
    }
    // A winner without a matching cell plays as a losing ticket.
    if (_scratchRewardIndex < 0)
        _rewardFlag = 0;
}

void LotteryTicketPopupPage::renewCovers() {
    for (Area* area : {&_scratch, &_winning}) {
        area->texture->clear();
        area->texture->draw(*area->covers);
    }
}

void LotteryTicketPopupPage::setCoversTouchable(bool touchable) {
    _scratch.cover->setTouchable(touchable);
    _winning.cover->setTouchable(touchable);
}

bool LotteryTicketPopupPage::coversTakeTouches() const {
    return _scratch.cover->isTouchable() && _winning.cover->isTouchable();
}

// Wiping

void LotteryTicketPopupPage::onScratchTouch(const Touch& touch) {
    onCoverTouch(_scratch, touch);
}

void LotteryTicketPopupPage::onWinningTouch(const Touch& touch) {
    onCoverTouch(_winning, touch);
}

void LotteryTicketPopupPage::onCoverTouch(Area& area, const Touch& touch) {
    if (_lotteryNum == 0 && !_useFlag) {
        Utils::showTopTipById("ACTIVITY.ACT_LOTTERY_NO_LOTTERY");
        return;
    }
    const QPointF point = touch.positionIn(*area.cover);
    if (touch.began()) {
        stampAt(area, point);
        area.previous = point;
        if (!_useFlag) {
            _useFlag = true;
            _retrySubLotteryTimes = RETRIES;
            sendSub();
        }
    } else if (touch.moved()) {
        const QPointF previous = area.previous;
        const double distance = std::hypot(point.x() - previous.x(), point.y() - previous.y());
        const int stamps = stampsFor(distance, layoutScale(BRUSH_RADIUS));
        ImageBatch batch;
        for (int step = 0; step < stamps; ++step) {
            _brush->setPosition(point + (previous - point) * step / stamps);
            _brush->setRotation(Random::shared().unit() * std::numbers::pi);
            batch.addImage(*_brush);
        }
        batch.setBlendMode(BlendMode::Erase);
        area.texture->draw(batch);
        area.previous = point;
        detect(area, point);
    } else if (touch.ended() && _scratchedCount == SCRATCH_CELLS + WINNING_CELLS) {
        _scratchedCount = 0;
        Utils::showTopTipById("ACTIVITY.ACT_LOTTERY_NO_REWARD");
        _retryRewardLotteryTimes = RETRIES;
        sendReward(area.isScratch);
    }
}

void LotteryTicketPopupPage::stampAt(Area& area, QPointF point) {
    _brush->setPosition(point);
    _brush->setRotation(Random::shared().unit() * std::numbers::pi);
    area.texture->draw(*_brush);
}

void LotteryTicketPopupPage::detect(Area& area, QPointF point) {
    const double radius = layoutScale(BRUSH_RADIUS);
    const auto uncover = [&](LotteryTicketCellDark& cell) {
        area.pointsHit[cell.index] += cell.hitCheckPoints(point, radius);
        if (area.pointsHit[cell.index] < LotteryTicketCellDark::POINTS_TO_UNCOVER)
            return false;
        cell.setScratched(true);
        return true;
    };
    if (_rewardFlag == 0) {
        const auto cell = std::ranges::find_if(area.cells, [point](const LotteryTicketCellDark* each) {
            const QRectF& bounds = each->containerRectangle();
            return !each->scratched() && point.x() >= bounds.left() && point.x() < bounds.right() &&
                   point.y() >= bounds.top() && point.y() < bounds.bottom();
        });
        if (cell != area.cells.end() && uncover(**cell))
            ++_scratchedCount;
    } else if (_rewardFlag == 1) {
        const int matching = area.isScratch ? _scratchRewardIndex : _winningRewardIndex;
        if (matching < 0)
            return;
        LotteryTicketCellDark& cell = *area.cells[matching];
        if (cell.scratched() || !uncover(cell))
            return;
        (area.isScratch ? _isScratchAreaExpose : _isWinningAreaExpose) = true;
        successStatus();
    }
}

void LotteryTicketPopupPage::sendSub() {
    const Callback<> repeat{this, [this] { onSub(QString()); }};
    httpService().POST({{"mod", "ticket"}, {"act", "sub"}}, {this, &LotteryTicketPopupPage::onSub}, repeat,
                       repeat);
}

void LotteryTicketPopupPage::onSub(const QString& text) {
    const auto count = wholeNumberOf(text);
    if (count && *count >= 0) {
        _lotteryNum = *count;
        showCount();
        showOperationByCount();
        return;
    }
    if (_retrySubLotteryTimes-- >= 0)
        sendSub();
}

// Finishing and settling

void LotteryTicketPopupPage::successStatus() {
    if (!_isScratchAreaExpose || !_isWinningAreaExpose)
        return;
    _isScratchAreaExpose = false;
    _isWinningAreaExpose = false;
    _scratchCells[_scratchRewardIndex]->setLightLabel(true);
    _winningCells[_winningRewardIndex]->setLightLabel(true);
    _lightBorder->glow();
    const Value& prize = _lotteryData["number"]["lose"].items()[_scratchRewardIndex].items()[1];
    showPrize("ACTIVITY.ACT_LOTTERY_GET_REWARD",
              Localization::getText("HALL.TOURNAMENT_APPLY_2_FEE_CHIP", Formatter::formatBigNumber(prize)));
    const auto rain = make<TaskRewardAnimation>();
    rain->setMessage(QString());
    rain->show();
    _retryRewardLotteryTimes = RETRIES;
    sendReward(false);
}

void LotteryTicketPopupPage::sendReward(bool repeatOnError) {
    const Callback<> failed = repeatOnError ? Callback<>{this, [this] { onReward(QString()); }}
                                            : Callback<>{[] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "ticket"}, {"act", "reward"}}, {this, &LotteryTicketPopupPage::onReward},
                       failed, failed);
}

void LotteryTicketPopupPage::onReward(const QString& text) {
    if (text == u"1" || text == u"0") {
        showOperationByCount();
        _newFlag = false;
        return;
    }
    if (_retryRewardLotteryTimes-- >= 0)
        return sendReward(true);
    showOperation(Operation::TryAgain);
    _newFlag = false;
}

// The operation button

void LotteryTicketPopupPage::showOperation(Operation operation) {
    _operation = operation;
    _operationButton->setLabel(Localization::getText(
        operation == Operation::Buy ? "ACTIVITY.ACT_LOTTERY_BUY_LOTTERY" : "ACTIVITY.ACT_LOTTERY_TRY_AGAIN"));
}

void LotteryTicketPopupPage::showOperationByCount() {
    showOperation(_lotteryNum > 0 ? Operation::TryAgain : Operation::Buy);
}

void LotteryTicketPopupPage::onOperation() {
    SoundManager::playButtonClickSound();
    const auto ask = [this](const QString& message, void (LotteryTicketPopupPage::*action)()) {
        context().dispatchEventWith(OPEN_DIALOG,
                                    DialogRequest{.message = message,
                                                  .confirm = Localization::getText("COMMON.CONFIRM"),
                                                  .cancel = Localization::getText("COMMON.CANCEL"),
                                                  .callback = {this, [this, action](DialogCallback answer) {
                                                                   if (answer == DialogCallback::CONFIRM)
                                                                       (this->*action)();
                                                               }}});
    };
    if (_operation == Operation::Buy) {
        const double price = _buyprice.value_or(0) * double(currencyMultiple());
        return ask(
            Localization::getText("ACTIVITY.ACT_LOTTERY_BUY_LOTTERY_TIP", Formatter::formatBigNumber(price)),
            &LotteryTicketPopupPage::buyTicket);
    }
    if (_newFlag)
        return ask(Localization::getText("ACTIVITY.ACT_LOTTERY_NOT_USED"), &LotteryTicketPopupPage::giveUp);
    sendUse({[] { Utils::badNetworkHandler(); }});
}

void LotteryTicketPopupPage::buyTicket() {
    if (!_newFlag)
        setCoversTouchable(false);
    const Callback<> failed{[] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "ticket"}, {"act", "add"}}, {this, &LotteryTicketPopupPage::onAdd}, failed,
                       failed);
}

void LotteryTicketPopupPage::onAdd(const QString& text) {
    if (text.isEmpty())
        return;
    const auto count = wholeNumberOf(text);
    if (!count || *count < 0)
        return Utils::badNetworkHandler();
    if (*count == 0)
        return Utils::showTopTipById("ROOM.NOT_ENOUGH_CHIPS");
    Utils::showTopTipById("ACTIVITY.ACT_WHEEL_BUY_TIMES_SUCCEED");
    if (!_newFlag)
        sendUse({[] { Utils::badNetworkHandler(); }});
    _lotteryNum = *count;
    showCount();
}

void LotteryTicketPopupPage::giveUp() {
    const Callback<> failed{[] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "ticket"}, {"act", "reward"}},
                       {this, [this, failed](const QString&) { sendUse(failed); }}, failed, failed);
}

// The winners list

bool LotteryTicketPopupPage::isListFolded() const {
    return !_circleFrame || (_circleFrame->height() == layoutScale(CIRCLE_FRAME.height()) &&
                             _listContainer->y() == -layoutScale(LIST_SIZE.height()));
}

void LotteryTicketPopupPage::toggleWinners() {
    httpService().POST({{"mod", "ticket"}, {"act", "show"}}, {this, &LotteryTicketPopupPage::onWinners},
                       {[] { Utils::badNetworkHandler(); }}, {[] { Utils::badNetworkHandler(); }});
    const bool unfold = isListFolded();
    const double border = _lightBorder->borderHeight();
    killTweensOf(_circleFrame);
    killTweensOf(_listContainer);
    killTweensOf(_lightBorder);
    tween(_circleFrame, FOLDING)
        .height(layoutScale(unfold ? CIRCLE_FRAME_OPEN : CIRCLE_FRAME.height()))
        .ease(Ease::Linear);
    tween(_lightBorder, FOLDING)
        .value(border, layoutScale(unfold ? BORDER_HEIGHT_OPEN : BORDER_HEIGHT),
               {_lightBorder.get(), &LotteryLightBorder::setBorderHeight})
        .ease(Ease::Linear);
    tween(_listContainer, FOLDING).y(unfold ? 0 : -layoutScale(LIST_SIZE.height())).ease(Ease::Linear);
}

void LotteryTicketPopupPage::foldAtOnce() {
    killTweensOf(_circleFrame);
    killTweensOf(_listContainer);
    killTweensOf(_lightBorder);
    _circleFrame->setHeight(layoutScale(CIRCLE_FRAME.height()));
    _lightBorder->setBorderHeight(layoutScale(BORDER_HEIGHT));
    _listContainer->setY(-layoutScale(LIST_SIZE.height()));
}

void LotteryTicketPopupPage::onWinners(const QString& text) {
    const Value winners = Value::parse(text);
    if (winners.isArray())
        _winnersList->setItems(winners.items());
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

void LotteryTicketPopupPage::onCount(const QString& text) {
    // An empty reply, or one that is no number, leaves the count as it was.
    if (const auto count = wholeNumberOf(text)) {
        _lotteryNum = *count;
        showCount();
    }
}

qint64 LotteryTicketPopupPage::currencyMultiple() const {
    return Localization::getText("COMMON.CURRENCY_MULTIPLE").toLongLong();
}

} // namespace cardora
