#pragma once

#include "features/actionbar/raise/RaiseScale.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class Label;
class RaiseTrack;
class Slider;

/// The panel in which the player chooses a raise: by the slider, by one of four presets, or all-in.
class RaiseSlider : public Sprite {
public:
    /// What the presets and the all-in are measured by.
    struct Stakes {
        qint64 pot = 0;
        /// The most chips that one action has added in this street.
        qint64 largestStep = 0;
        qint64 seatChips = 0;
    };

    RaiseSlider();

    /// The player has settled on these chips; never 0.
    Signal<qint64> chosen;

    void setStakesSource(std::function<Stakes()> source) { _stakes = std::move(source); }
    void setSmallBlind(qint64 smallBlind) { _smallBlind = smallBlind; }

    /// They hold from the next opening.
    void setMaxAndMinRaiseChips(qint64 minimum, qint64 maximum);
    [[nodiscard]] qint64 minRaiseChips() const { return _minRaiseChips; }
    [[nodiscard]] qint64 maxRaiseChips() const { return _maxRaiseChips; }
    [[nodiscard]] qint64 raiseChips() const { return _raiseChips; }

    /// Shows the panel at the minimum. Hiding it is all that closing takes.
    void open();

    /// Settles on the amount shown.
    void raiseButtonTriggeredHandler();

    /// Switches the presets and the all-in button, until the next opening.
    void setRaiseButtonIsEnabled(bool enabled);

    /// Runs from 0 to `RaiseScale::TOP`.
    [[nodiscard]] Slider& slider() const { return *_slider; }

private:
    void addBackground(double width);
    void addAmount(double width);
    void addAllInButton();
    void addPresets(double width);
    void addSlider(double width);

    void onSliderChanged();
    void showAllIn(bool allIn);
    void choosePreset(std::size_t index);

    std::function<Stakes()> _stakes = [] { return Stakes{}; };
    qint64 _smallBlind = 0;
    qint64 _minRaiseChips = 0;
    qint64 _maxRaiseChips = 0;
    qint64 _raiseChips = 0;
    RaiseScale _scale;

    Ref<Sprite> _amountPlate;
    Ref<Label> _amount;
    Ref<Button> _allInButton;
    std::vector<Ref<Button>> _presets;
    Ref<RaiseTrack> _track;
    Ref<Slider> _slider;
};

} // namespace cardora
