#include "features/players/cards/SendChipPanel.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ShrinkInto.h"
#include "platform/widgets/Slider.h"
#include "ui/Skins.h"
#include "util/Currency.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

#include <cmath>
#include <optional>

namespace cardora {

namespace {

constexpr SlicedSkin GROUND{"user-info-send-chip-bg", {12, 12, 4, 4}};
constexpr SlicedSkin TRACK{"user-info-send-chip-slider-track-bg", 8, 4};
constexpr SlicedSkin FILL{"user-info-send-chip-slider-track-overlay", 8, 4};

constexpr Padding MARGINS = paddingOf(9, 0);
constexpr double SLIDER_WIDTH = 354;
constexpr QSizeF BUTTON_SIZE{100, 90};
constexpr QPointF CAPTION_OFFSET{0, -21};
constexpr QRectF AMOUNT_PLATE{10, 46, 80, 30};
constexpr double TEXT_SIZE = 20;
constexpr QRgb AMOUNT_COLOR = 0xFFE38A;

constexpr double SLIDER_END = 100;
constexpr double SLIDER_START = 50;
/// The start is rounded down to a thousandth of the slider, so that it stays within what can be given.
constexpr double STEPS_PER_UNIT = 1000;

/// The largest gift, in currency multiples.
constexpr double MOST_MULTIPLES = 1000;
/// Keeps a slider value that stands for a whole number of multiples from flooring to the one below.
constexpr double ROUNDING_SLACK = 1e-9;

/// A gift is a whole number of currency multiples, one at the least: a slider pushed to its left end gives
/// the smallest chip of the table's money, not a single chip. Floored, so that the start stays within what
/// can be given.
double amountAt(double sliderValue) {
    const double unit = Currency::multiple();
    if (!(unit > 0))
        return 1;
    const double multiples = std::floor(sliderValue / SLIDER_END * MOST_MULTIPLES + ROUNDING_SLACK);
    return std::max(1.0, multiples) * unit;
}

/// The table keeps a small blind at the giver's seat; nothing is known away from a cash seat.
std::optional<double> mostThatCanBeGiven() {
    const auto stack = countedOwnStack();
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    if (!stack || !table)
        return std::nullopt;
    return std::max(0.0, double(*stack - table->smallBlind));
}

/// The slider starts where it usually does, or lower, at what the player's stack can give.
double startValue() {
    const double most = Currency::multiple() * MOST_MULTIPLES;
    const auto givable = mostThatCanBeGiven();
    if (!givable || most <= 0)
        return SLIDER_START;
    return std::min(SLIDER_START, std::floor(*givable / most * SLIDER_END * STEPS_PER_UNIT) / STEPS_PER_UNIT);
}

} // namespace

SendChipPanel::SendChipPanel(QSizeF size) {
    const QRectF area({}, size);
    GROUND.addTo(*this, area);
    addSlider(area - layoutScale(MARGINS));
    addSendButton(area - layoutScale(MARGINS));
    addedToStage.add({this, &SendChipPanel::reset});
}

void SendChipPanel::addSlider(const QRectF& area) {
    _slider = add<Slider>(TRACK, "user-info-send-chip-slider-thumb");
    _slider->setFill(FILL);
    _slider->setRange(0, SLIDER_END);
    _slider->setWidth(layoutScale(SLIDER_WIDTH));
    _slider->changed.add({this, &SendChipPanel::updateAmount});
    placeIn(*_slider, area, Align::Start);
}

void SendChipPanel::addSendButton(const QRectF& area) {
    const double textSize = layoutScale(TEXT_SIZE);
    _sendButton = add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                              Skins::disabledScale9Textures);
    _sendButton->setSize(layoutScale(BUTTON_SIZE));
    _sendButton->setLabel(Localization::getText("ROOM.SEND_CHIPS"),
                          TextFormat::bitmap(SUB_MENU_TITLE_FMT, textSize));
    _sendButton->setLabelOffset(layoutScale(CAPTION_OFFSET));
    _sendButton->triggered.add({this, &SendChipPanel::send});
    placeIn(*_sendButton, area, Align::End);

    fitTo(*_sendButton->add<Image>("user-info-send-chip-text-bg"), layoutScale(AMOUNT_PLATE));
    _amountLabel = _sendButton->add<Label>(
        QString(), TextFormat::bitmap(NUMBER_FONT, textSize, AMOUNT_COLOR, TextAlign::Center));
    _amountLabel->setTruncates(false);
}

void SendChipPanel::reset() {
    _slider->setValue(startValue());
    _sendButton->setEnabled(userData() != nullptr);
}

void SendChipPanel::updateAmount() {
    const double amount = amountAt(_slider->value());
    if (_slider->isDragged() && amount != _amount)
        SoundManager::playSound(Sounds::WheelTick);
    _amount = amount;
    // Whole, since it is what goes to the other player: 5,049,999 never reads as "$5M".
    _amountLabel->setText(Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                          Amount(qRound64(amount)).text());
    // Seven digits and their separators are wider than the plate, and are drawn smaller to stay on it.
    shrinkInto(*_amountLabel, layoutScale(AMOUNT_PLATE));
}

void SendChipPanel::send() {
    SoundManager::playButtonClickSound();
    dispatchEventWith(SEND_BUTTON_TRIGGERD, _amount);
}

} // namespace cardora
