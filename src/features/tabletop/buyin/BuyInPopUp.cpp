/*
 * Turns a slider position into a number of chips and sends it with the seat as a buy-in request.
 * The widgets are built once in initialize(); each entry to the stage then reads the player's
 * money, works out the range from it and resets the widgets to match. From there every change of
 * the slider goes through onSliderChanged(), which keeps the chosen amount and the balloon in
 * step. The amount sent is the one stored there, not one worked out when the button is pressed.
 */
#include "features/tabletop/buyin/BuyInPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/room/RequestBuyInData.h"
#include "features/tabletop/buyin/AmountBalloon.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Image.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/SettingCheck.h"
#include "ui/widgets/TrackImage.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QSizeF POP_UP_SIZE{720, 464};
constexpr double BOTTOM_BAND = 108;

constexpr QRectF LIMITS_ROW{32, 74, 656, 64};
constexpr QRectF MIN_BUTTON{32, 200, 108, 84};
constexpr QRectF MAX_BUTTON{580, 200, 108, 84};
constexpr QRectF CHECK_ROW{0, 294, 720, 48};
constexpr QRectF BUY_IN_BUTTON{224, 373, 272, 74};

constexpr QRectF SLIDER{148, 210, 424, 64};
constexpr double TRACK_INSET = 6;
constexpr double THUMB_WIDTH = 176;
// How far the thumb can move, here 424 - 176 = 248 layout units. BuyInRange::FULL_TRAVEL is a
// different measure, in slider positions.
constexpr double FULL_TRAVEL = SLIDER.width() - THUMB_WIDTH;
constexpr Color IDLE_THUMB_TINT = 0x7C8CB4;

constexpr double TEXT_SIZE = 22;
constexpr double BUY_IN_TEXT_SIZE = 30;
constexpr Color TEXT_COLOR = 0xC9D8EE;
constexpr double LIMIT_SIZE = 28;
constexpr Color LIMIT_COLOR = 0xFFD45A;

Ref<Button> makeButton(const char* textId, double textSize, const Skin& up, const Skin& down,
                       const QRectF& area) {
    const auto button = make<DynamicHitAreaButton>(up, down, Skins::disabledScale9Textures);
    button->setLabel(Localization::getText(textId), textStyles().style(textSize, WHITE));
    button->setLabelFormat(ButtonState::Disabled, textStyles().style(textSize, TEXT_COLOR));
    fitTo(*button, layoutScale(area));
    return button;
}

Ref<Button> makeLimitButton(const char* textId, const QRectF& area) {
    return makeButton(textId, TEXT_SIZE, Skins::blueUpScale9Textures, Skins::blueDownScale9Textures, area);
}

QString limitMarkup(qint64 chips, const char* captionId) {
    const QString amount = Formatter::formatChipsForNumberFont(chips);
    // The caption becomes part of the markup, so a character such as < in a translation must be
    // escaped.
    return Markup::font(amount, layoutScale(LIMIT_SIZE), LIMIT_COLOR) + "<br>" +
           Markup::escape(Localization::getText(captionId));
}

} // namespace

BuyInPopUp::BuyInPopUp()
    : DefaultPopUp(POP_UP_SIZE.width(), POP_UP_SIZE.height(), DEFAULT_HEADER_HEIGHT, BOTTOM_BAND) {}

// Only stores the limits; they take effect the next time the pop-up enters the stage.
void BuyInPopUp::setLimits(qint64 minBuyInChips, qint64 maxBuyInChips) {
    _minBuyInChips = minBuyInChips;
    _maxBuyInChips = maxBuyInChips;
}

void BuyInPopUp::initialize() {
    DefaultPopUp::initialize();
    // Left empty, because the text contains the player's money and is set at each opening.
    _title = addTitle({});
    addLimitLabels();
    addAutoBuyInCheck();
    addSlider();
    addButtons();
}

void BuyInPopUp::addLimitLabels() {
    const TextFormat format = textStyles().style(TEXT_SIZE, TEXT_COLOR);
    _minLabel = add<Label>(QString(), format);
    _maxLabel = add<Label>(QString(), format.aligned(TextAlign::Right));
    for (const auto& label : {_minLabel, _maxLabel}) {
        label->setWordWrap(true);
        // Both labels fill the same row; they stay apart because one is aligned left and the other
        // right.
        fitTo(*label, layoutScale(LIMITS_ROW));
    }
}

void BuyInPopUp::addAutoBuyInCheck() {
    const TextFormat format = textStyles().style(TEXT_SIZE, TEXT_COLOR);
    _autoBuyInCheck = add<SettingCheck>(Localization::getText("ROOM.AUTO_BUYIN_TEXT"), format, format);
    placeIn(*_autoBuyInCheck, layoutScale(CHECK_ROW));
    _autoBuyInCheck->changed.add(
        {this, [](bool on) { cookieService().writeBoolean(CookieKeys::AUTO_BUY_IN, on); }});
}

void BuyInPopUp::addSlider() {
    // The track keeps its full length even when resetSlider() shortens the slider above it.
    const auto track = add<TrackImage>(layoutScale(SLIDER.width() - 2 * TRACK_INSET));
    placeIn(*track, layoutScale(SLIDER));

    _thumb = make<Image>("common-slider-thumb-horizontal");
    _slider = add<Slider>("common-transparent-skin", _thumb);
    fitTo(*_slider, layoutScale(SLIDER));
    _slider->changed.add({this, &BuyInPopUp::onSliderChanged});

    _balloon = add<AmountBalloon>();
    // The balloon's origin is the tip of its pointer, so it touches the slider's top edge.
    _balloon->setY(_slider->y());
}

void BuyInPopUp::addButtons() {
    _minButton = makeLimitButton("ROOM.MIN_TEXT", MIN_BUTTON);
    // Not a silent change, so the amount and the balloon follow through onSliderChanged().
    _minButton->triggered.add({this, [this] { _slider->setValue(0); }});
    addChild(_minButton);

    _maxButton = makeLimitButton("ROOM.MAX_TEXT", MAX_BUTTON);
    // The maximum is the top position of the range, which depends on the player's money and not
    // just on the table's limit.
    _maxButton->triggered.add({this, [this] { _slider->setValue(_slider->maximum()); }});
    addChild(_maxButton);

    _buyInButton = makeButton("ROOM.SIT_TEXT", BUY_IN_TEXT_SIZE, Skins::greenUpScale9Textures,
                              Skins::greenDownScale9Textures, BUY_IN_BUTTON);
    _buyInButton->triggered.add({this, &BuyInPopUp::buyIn});
    addChild(_buyInButton);
}

void BuyInPopUp::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    const qint64 money = userField("money").toLong();
    // Must precede resetSlider() and the button state below, which both read the range.
    _range = BuyInRange(_minBuyInChips, _maxBuyInChips, money);

    _title->setText(Localization::getText("ROOM.CURRENT_CHIPS", Formatter::formatChips(money)));
    showLimits();
    resetSlider();
    _buyInButton->setEnabled(_range.isAffordable());
    // Set silently, so that merely opening the pop-up does not write the cookie through the
    // changed handler.
    _autoBuyInCheck->setSelectedSilently(cookieService().readBoolean(CookieKeys::AUTO_BUY_IN, true));
}

void BuyInPopUp::showLimits() {
    _minLabel->setMarkup(limitMarkup(_minBuyInChips, "ROOM.MIN_BUYIN_TEXT"));
    _maxLabel->setMarkup(limitMarkup(_maxBuyInChips, "ROOM.MAX_BUYIN_TEXT"));
}

void BuyInPopUp::resetSlider() {
    _slider->setEnabled(_range.offersAChoice());
    _thumb->setColor(_range.offersAChoice() ? WHITE : IDLE_THUMB_TINT);
    _minButton->setEnabled(_range.offersAChoice());
    _maxButton->setEnabled(_range.offersAChoice());

    // The thumb goes only as far as the player's money does.
    const double reach = std::min(1.0, _range.topPosition() / BuyInRange::FULL_TRAVEL);
    // The slider shrinks with the reach. At a reach of 0.5 it is 176 + 124 = 300 wide, and at 0
    // just as wide as the thumb, which then cannot move.
    _slider->setWidth(layoutScale(THUMB_WIDTH + reach * FULL_TRAVEL));
    _slider->setRange(0, _range.topPosition());
    // Comes after the new range, which has to contain the start position.
    _slider->setValueSilently(_range.startPosition());
    // Called by hand because the silent change above does not report itself; otherwise the amount
    // and the balloon would still be those of the last opening.
    onSliderChanged();
}

void BuyInPopUp::onSliderChanged() {
    const qint64 amount = _range.amountAt(_slider->value());
    // The exchange must stand first: it stores the amount on every call, whereas after a false
    // isDragged() it would be skipped and buyIn() would send an old amount. The tick is heard only
    // when a drag reaches a new amount, not at each small movement or when a button sets the
    // value.
    if (std::exchange(_buyInChips, amount) != amount && _slider->isDragged())
        SoundManager::playSound(Sounds::WheelTick);

    // The thumb's centre is measured within the slider, so the slider's own x is added.
    _balloon->setX(_slider->x() + _slider->thumbCenter().x());
    _balloon->setText(_range.isAffordable() ? Formatter::formatChipsForNumberFont(amount)
                                            : Localization::getText("ROOM.NOT_ENOUGH_MONEY"));
}

void BuyInPopUp::buyIn() {
    // The pop-up leaves the stage before the request goes out, so whatever the request opens does
    // not meet it there.
    removeFromParent();
    context().dispatchEventWith(CommandEventNames::USER_BUY_IN, {_seatId, _buyInChips});
}

} // namespace cardora
