/*
 * Keeps eight hand-type probabilities and shows them in a sliding side panel and in a hint on the
 * screen. Values come from two model watches, land in _typeProbability, and go on to the rows
 * through showValues and to the highlight and hint through setMaxProbabilityIndex. The rows are
 * created in initialize, so until then the fields alone carry the state and initialize replays it.
 * Open means that the panel has a parent: slideIn adds it before the motion, slideOut removes it
 * after.
 */
#include "features/review/calculator/CalculatorPanel.h"

#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "features/review/calculator/CardTypeUnit.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/hints/NewerTipManager.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/text/TextStyleSource.h"

#include <algorithm>

namespace cardora {

// One row index serves this table, _typeProbability and typeName, so reordering the samples alone
// would put hands beside the wrong names and values.
const std::array<std::array<Card, 5>, CalculatorPanel::ROWS> CalculatorPanel::CARD_TYPE{{
    {1034, 1035, 1036, 1037, 1038},
    {776, 777, 778, 779, 780},
    {1038, 782, 526, 270, 1036},
    {1037, 781, 525, 1034, 778},
    {782, 780, 777, 776, 774},
    {774, 519, 1032, 265, 778},
    {780, 524, 1036, 782, 264},
    {1038, 526, 780, 268, 776},
}};

namespace {

constexpr SlicedSkin BACKGROUND{"interactive-pane-background", QRectF{16, 16, 8, 16}};
constexpr double TITLE_HEIGHT = 44;
constexpr QPointF FIRST_ROW{4, 46};
constexpr double ROW_SPACING = 74;
constexpr Duration SLIDE_TIME = 300ms;

/// The strongest type that a row stands for; the others follow one by one.
constexpr int TOP_ROW_TYPE = 11;
constexpr double SURE = 100;
constexpr double SWIPE_INCHES = 0.08;

constexpr double TIP_SIZE = 20;
constexpr QRgb TIP_COLOR = 0xE5E5E5;
constexpr double TIP_X = 80;
constexpr double TIP_WIDTH_SHARE = 128.0 / 960;
constexpr double TIP_BAND = 66;
/// The calculator button's top, from the screen's lower edge.
constexpr double BUTTON_RISE = 80 + 54 + 20;

// The name array lags the card types by one: row 0 is type 11 and takes entry 10, row 7 is type 4
// and takes entry 3.
QString typeName(int row) {
    return Localization::getArrayText("ROOM.CARD_TYPE", TOP_ROW_TYPE - 1 - row);
}

} // namespace

CalculatorPanel::CalculatorPanel(Button& triggeredButton, Sprite& screen, DisplayObject& gameBackground)
    : _button(triggeredButton), _screen(screen), _gameBackground(gameBackground),
      _halfStageWidth(stageWidth() / 2) {
    // Must run before a row is initialized, since rows take their text formats from the styles
    // prepared here.
    CardTypeUnit::init();
    setSize(layoutScale(SIZE));
    setX(-width());
    setY(layoutCenter(0, stageHeight(), height()));
    _calculatorButtonY = layoutBottom(layoutScale(BUTTON_RISE));

    addListener();
    _button.triggered.add({this, &CalculatorPanel::onTriggered});
    addedToStage.add({this, &CalculatorPanel::onAdded});
    removedFromStage.add({this, &CalculatorPanel::onRemoved});
    context().addEventListener(UIEventNames::ROOM_CLEAR_CALCULATOR, {this, &CalculatorPanel::clear});
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, [this] {
                                                                           if (isOpen())
                                                                               slideOut();
                                                                       }});

    _maxProbabilityTip = screen.add<Label>(
        QString(), TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(TIP_SIZE), TIP_COLOR));
    _maxProbabilityTip->wrapAt(stageWidth() * TIP_WIDTH_SHARE);
    _maxProbabilityTip->setX(layoutScale(TIP_X));
    _maxProbabilityTip->setTouchable(false);
    _maxProbabilityTip->setVisible(false);

    // Both handlers end in showTip, which dereferences the hint label, so the label has to exist
    // before the watches are set.
    model().watchData(ModelKeys::ROOM_CALCULATOR_DATA, {this, &CalculatorPanel::update});
    model().watchData(ModelKeys::ROOM_CARD_TYPE, {this, &CalculatorPanel::showCardType}, false);
}

void CalculatorPanel::initialize() {
    BACKGROUND.addTo(*this, QRectF({0, 0}, size()));
    const auto title = add<Label>(Localization::getText("ROOM.CALCULATOR_TITLE"),
                                  textStyles().smallUILightTextFormat.aligned(TextAlign::Center));
    title->setWidth(width());
    title->setTouchable(false);
    title->setY(layoutCenter(0, layoutScale(TITLE_HEIGHT), title->height()));
    for (int row = 0; row < ROWS; ++row) {
        const auto unit = add<CardTypeUnit>(CARD_TYPE[row], typeName(row));
        unit->setPosition(layoutScale(FIRST_ROW + QPointF(0, ROW_SPACING * row)));
        _rows.push_back(unit);
    }
    showValues();
    if (_maxProbabilityIndex >= 0)
        _rows[_maxProbabilityIndex]->hightLight();
}

void CalculatorPanel::addListener() {
    _gameBackground.touched.add({this, &CalculatorPanel::onSwipe});
}

void CalculatorPanel::removeListener() {
    _gameBackground.touched.remove({this, &CalculatorPanel::onSwipe});
}

// Sliding

void CalculatorPanel::slideIn() {
    _screen.addChild(refTo(this));
    tween(this, SLIDE_TIME).x(0);
}

void CalculatorPanel::slideOut() {
    tween(this, SLIDE_TIME).x(-width()).then({this, &CalculatorPanel::removeFromParent});
}

void CalculatorPanel::onTriggered() {
    if (isOpen())
        return slideOut();
    slideIn();
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CALCULATOR);
}

void CalculatorPanel::onAdded() {
    stage().touched.add({this, &CalculatorPanel::onStageTouch});
    // The empty list changes no value; it redraws the rows and picks the largest again.
    update({});
    NewerTipManager::instance().finishNewerTip(ScreenNames::GAME_ROOM, "calculator");
}

void CalculatorPanel::onRemoved() {
    setX(-width());
    stage().touched.remove({this, &CalculatorPanel::onStageTouch});
}

// The calculator button closes the panel itself, when its tap is complete.
void CalculatorPanel::onStageTouch(const Touch& touch) {
    // Without the exception for the button, a tap held longer than the slide would find the panel
    // already gone and open it again.
    if (touch.began() && !_button.contains(touch.target))
        slideOut();
}

void CalculatorPanel::onSwipe(const Touch& touch) {
    const double x = touch.position.x();
    // Entering the right half cancels the swipe, and a finger that comes back needs a new touch to
    // start another.
    if (x >= _halfStageWidth) {
        _swipeStart.reset();
        return;
    }
    if (touch.began()) {
        _swipeStart = _swipeMove = x;
        return;
    }
    if (!_swipeStart)
        return;
    _swipeMove = x;
    if (!touch.ended())
        return;
    // The exchange reads the start and clears it in one step. At a density of 160, moving from 100
    // to 120 gives 0.125 inches and opens a closed panel; moving to 110 gives 0.0625 and does
    // nothing.
    const double inches = (_swipeMove - *std::exchange(_swipeStart, std::nullopt)) / device().facts.density;
    if (inches > SWIPE_INCHES && !isOpen())
        slideIn();
    else if (inches < -SWIPE_INCHES && isOpen())
        slideOut();
}

// Values

void CalculatorPanel::update(const QStringList& values) {
    // A short list leaves the remaining rows at their old values, surplus entries are ignored, and
    // text that is no number becomes 0.
    for (int row = 0; row < ROWS && row < values.size(); ++row)
        _typeProbability[row] = values[row].toDouble();
    showValues();
    highlightLargest();
}

void CalculatorPanel::showCardType(int cardType) {
    _typeProbability.fill(0);
    // Type 11 gives row 0 and type 4 row 7; type 3 would give 8, which has no row, so nothing is
    // highlighted.
    const int row = TOP_ROW_TYPE - cardType;
    const bool isRow = row >= 0 && row < ROWS;
    if (isRow)
        _typeProbability[row] = SURE;
    // The value is written before this call because showTip, reached from here, hides the hint for
    // a 0.
    setMaxProbabilityIndex(isRow ? row : -1);
    showValues();
}

void CalculatorPanel::clear() {
    _typeProbability.fill(0);
    showValues();
    _maxProbabilityTip->setVisible(false);
}

void CalculatorPanel::showValues() {
    for (std::size_t row = 0; row < _rows.size(); ++row)
        _rows[row]->setProbability(_typeProbability[row]);
}

void CalculatorPanel::highlightLargest() {
    // max_element returns the first of equal values, so a tie goes to the upper row; all zeros
    // give -1.
    const auto largest = std::ranges::max_element(_typeProbability);
    setMaxProbabilityIndex(*largest > 0 ? int(largest - _typeProbability.begin()) : -1);
}

// Takes -1 or a row below ROWS, unchecked. The old row is reset before the new one is lit, so
// passing the same index again leaves it highlighted.
void CalculatorPanel::setMaxProbabilityIndex(int index) {
    if (!_rows.empty()) {
        if (_maxProbabilityIndex >= 0)
            _rows[_maxProbabilityIndex]->normalize();
        if (index >= 0)
            _rows[index]->hightLight();
    }
    _maxProbabilityIndex = index;
    showTip();
}

void CalculatorPanel::showTip() {
    const int row = _maxProbabilityIndex;
    const bool hasTip = row >= 0 && _typeProbability[row] != 0 && userData() && !isTutoriaRunning();
    _maxProbabilityTip->setVisible(hasTip);
    if (!hasTip)
        return;
    _maxProbabilityTip->setText(Localization::getText("ROOM.CALCULATOR_TIP", typeName(row),
                                                      QString::number(_typeProbability[row], 'g', 15)));
    const double bandTop = _calculatorButtonY;
    // The wrapped text decides the label's height, so centring has to follow setText.
    _maxProbabilityTip->setY(layoutCenter(bandTop, layoutScale(TIP_BAND), _maxProbabilityTip->height()));
}

} // namespace cardora
