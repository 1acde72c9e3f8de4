/*
 * Builds the raise panel once, hidden, and prepares it anew at each open(). The slider's value
 * runs through the scale into _raiseChips, and from there to the amount, the track and the all-in
 * button. Presets write _raiseChips themselves. Both ways end in raiseButtonTriggeredHandler(),
 * which emits the chosen amount. The stakes are fetched from their source whenever they are needed
 * and are not stored.
 */
#include "features/actionbar/raise/RaiseSlider.h"

#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/raise/RaiseButton.h"
#include "features/actionbar/raise/RaiseTrack.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/SlicedSkin.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"room-raise-panel-bg", 20, 4};
constexpr SlicedSkin AMOUNT_PLATE{"room-raise-bar-chip-text-bg", 16, 4};
constexpr SlicedSkin ALL_IN_UP{"room-raise-all-in-btn-up", 16, 4};
constexpr SlicedSkin ALL_IN_DOWN{"room-raise-all-in-btn-down", 16, 4};

constexpr double HEIGHT = 560;
constexpr double OVERHANG = 2;
constexpr double MARGIN = 10;
constexpr double AMOUNT_HEIGHT = 72;
constexpr double AMOUNT_SIZE = 32;
constexpr QRgb AMOUNT_COLOR = 0xFFE38A;
constexpr double SPLIT_LINE_Y[] = {90, 542};
constexpr double ALL_IN_ORNAMENT_INSET = 16;

constexpr double PRESETS_TOP = 117;
constexpr double PRESET_GAP = 16;
/// The presets leave this much of the amount plate's width to the slider.
constexpr double SLIDER_COLUMN = 76;
constexpr double SLIDER_FROM_RIGHT = 35;
constexpr double SLIDER_TOP = 96;
constexpr QSizeF TOUCH_STRIP{28, 442};
constexpr double TRACK_FOOT = 532;

constexpr Duration ALL_IN_FADE = 750ms;
constexpr double ALL_IN_FIRST_ALPHA = 0.2;

/// An amount made of a share of the pot and a multiple of the street's largest step.
struct Preset {
    [[nodiscard]] double chipsFor(const RaiseSlider::Stakes& stakes) const {
        // Each preset sets one of the two factors and leaves the other at 0. With a pot of 300 and
        // a largest step of 100, half the pot is 150 and the triple is 300.
        return potShare * double(stakes.pot) + stepMultiple * double(stakes.largestStep);
    }

    const char* textId;
    double potShare = 0;
    double stepMultiple = 0;
};

constexpr Preset PRESETS[] = {
    {.textId = "ROOM.ALL_POOL", .potShare = 1},
    {.textId = "ROOM.THREE_QUARTER_POOL", .potShare = 0.75},
    {.textId = "ROOM.HALF_POOL", .potShare = 0.5},
    {.textId = "ROOM.TRIPLE", .stepMultiple = 3},
};

} // namespace

// The amount comes before the all-in button, which takes its bounds from the amount plate.
RaiseSlider::RaiseSlider() {
    const double width = BarMetrics::buttonWidth() + layoutScale(OVERHANG);
    addBackground(width);
    addAmount(width);
    addAllInButton();
    addPresets(width);
    addSlider(width);
    setVisible(false);
}

void RaiseSlider::addBackground(double width) {
    BACKGROUND.addTo(*this, {0, 0, width, layoutScale(HEIGHT)});
    for (const double y : SPLIT_LINE_Y) {
        const auto line = add<Image>("room-raise-split-line");
        line->setWidth(width);
        line->setY(layoutScale(y));
    }
}

void RaiseSlider::addAmount(double width) {
    const double margin = layoutScale(MARGIN);
    const QRectF area(margin, margin, width - 2 * margin, layoutScale(AMOUNT_HEIGHT));
    _amountPlate = add<Sprite>();
    AMOUNT_PLATE.addTo(*_amountPlate, area);
    _amount = _amountPlate->add<Label>(
        Formatter::formatChipsForNumberFont(0),
        textStyles().numberStyle(AMOUNT_SIZE, AMOUNT_COLOR, TextStyleSource::Centred));
    _amount->setVerticalAlign(Align::Center);
    fitTo(*_amount, area);
}

// The button covers the amount plate exactly, and showAllIn() shows one of the two at a time. A
// tap settles on _raiseChips just as the raise button does.
void RaiseSlider::addAllInButton() {
    _allInButton = add<Button>(ALL_IN_UP, ALL_IN_DOWN);
    _allInButton->setIcon("room-raise-all-in-icon2");
    fitTo(*_allInButton, _amountPlate->bounds());
    const QRectF between = _allInButton->localBounds() - paddingOf(layoutScale(ALL_IN_ORNAMENT_INSET), 0);
    for (const Align end : {Align::Start, Align::End})
        placeIn(*_allInButton->add<Image>("room-raise-all-in-icon1"), between, end);
    _allInButton->triggered.add({this, &RaiseSlider::raiseButtonTriggeredHandler});
}

void RaiseSlider::addPresets(double width) {
    for (std::size_t index = 0; index < std::size(PRESETS); ++index) {
        const auto button = add<RaiseButton>(Localization::getText(PRESETS[index].textId),
                                             width - layoutScale(2 * MARGIN + SLIDER_COLUMN));
        // The tops lie 104 design pixels apart, a button and a gap: 117, 221, 325 and 429.
        button->setPosition(
            layoutScale(MARGIN, PRESETS_TOP + double(index) * (RaiseButton::HEIGHT + PRESET_GAP)));
        // The index ties the button to its entry in PRESETS, so _presets must keep the same order.
        button->triggered.add({this, [this, index] { choosePreset(index); }});
        _presets.push_back(button);
    }
}

void RaiseSlider::addSlider(double width) {
    const double centerX = width - layoutScale(SLIDER_FROM_RIGHT);
    // The track is added before the slider, so that the thumb is drawn over it.
    _track = add<RaiseTrack>();
    _track->setPosition(centerX, layoutScale(TRACK_FOOT));

    const auto touchStrip = make<Quad>(layoutScale(TOUCH_STRIP));
    // The slider's own strip is invisible and only gives it an area; the groove and its fill are
    // drawn by the track.
    touchStrip->setAlpha(0);
    _slider = add<Slider>(touchStrip, "common-slider-thumb-vertical", Direction::Vertical);
    _slider->setRange(0, RaiseScale::TOP);
    _slider->setPosition(centerX - _slider->width() / 2, layoutScale(SLIDER_TOP));
    _slider->changed.add({this, &RaiseSlider::onSliderChanged});
}

void RaiseSlider::setMaxAndMinRaiseChips(qint64 minimum, qint64 maximum) {
    _minRaiseChips = minimum;
    _maxRaiseChips = maximum;
}

void RaiseSlider::open() {
    _scale = RaiseScale(_minRaiseChips, _maxRaiseChips, _smallBlind);
    _slider->setEnabled(_scale.hasRange());
    // A silent change calls no handler, so the handler is called by hand below. That refreshes the
    // amount even if the slider already stood at 0.
    _slider->setValueSilently(0);
    onSliderChanged();

    const Stakes stakes = _stakes();
    for (std::size_t index = 0; index < _presets.size(); ++index) {
        const double chips = PRESETS[index].chipsFor(stakes);
        // The limits themselves are allowed. With limits of 200 and 1000 and a pot of 300, half
        // the pot, 150, is switched off, while three quarters, 225, can be chosen.
        _presets[index]->setEnabled(chips >= double(_minRaiseChips) && chips <= double(_maxRaiseChips));
    }
    // Undoes a lock left by setRaiseButtonIsEnabled(false); the loop above has done so for the
    // presets.
    _allInButton->setTouchable(true);
    setVisible(true);
}

void RaiseSlider::raiseButtonTriggeredHandler() {
    // A hidden panel or an amount of 0 settles nothing. What is emitted is a temporary copy and
    // not a reference to _raiseChips, which a later opening overwrites.
    if (isVisible() && _raiseChips != 0)
        chosen.emit(qint64{_raiseChips});
}

void RaiseSlider::setRaiseButtonIsEnabled(bool enabled) {
    for (const auto& preset : _presets)
        preset->setEnabled(enabled);
    _allInButton->setTouchable(enabled);
}

void RaiseSlider::onSliderChanged() {
    const double value = _slider->value();
    const qint64 before = std::exchange(_raiseChips, _scale.chipsAt(value));
    // Ticks only when a drag reaches another amount. Places on the slider that round to the same
    // chips stay silent, and so does open().
    if (_raiseChips != before && _slider->isDragged())
        SoundManager::playSound(Sounds::WheelTick);

    _amount->setText(Formatter::formatChipsForNumberFont(_raiseChips));
    // This has to come before showAllIn(), as it hides the gold fill and ends the fade that
    // showAllIn() starts.
    _track->showValue(value);
    // The top of the slider is an all-in only if the maximum is the whole stack. With 5000 chips
    // at the seat and a maximum of 2000, the plain amount stays.
    showAllIn(value >= RaiseScale::TOP && _maxRaiseChips == _stakes().seatChips);
}

void RaiseSlider::showAllIn(bool allIn) {
    _amountPlate->setVisible(!allIn);
    _allInButton->setVisible(allIn);
    if (!allIn)
        return;
    // A fade may still be running from the last time the slider was at the top; it would compete
    // with the new one for the alpha.
    killTweensOf(_allInButton);
    _allInButton->setAlpha(ALL_IN_FIRST_ALPHA);
    tween(_allInButton, ALL_IN_FADE).alpha(1);
    _track->showAllIn(ALL_IN_FADE);
}

void RaiseSlider::choosePreset(std::size_t index) {
    const Stakes stakes = _stakes();
    // Shares of the pot can be fractions: three quarters of 333 is 249.75 and becomes 250. The
    // result is capped at the seat's chips. It settles at once, without moving the slider or
    // changing the amount shown.
    _raiseChips = std::min<qint64>(std::llround(PRESETS[index].chipsFor(stakes)), stakes.seatChips);
    raiseButtonTriggeredHandler();
}

} // namespace cardora
