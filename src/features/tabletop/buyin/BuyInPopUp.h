#pragma once

#include "domain/room/Seats.h"
#include "features/tabletop/buyin/BuyInRange.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AmountBalloon;
class Image;
class SettingCheck;
class Slider;

/// Lets the player choose how many chips to bring to a seat, and asks for that seat.
/// It reads the player's money anew each time it opens.
class BuyInPopUp : public DefaultPopUp {
public:
    BuyInPopUp();

    void setSeatId(int seatId) { _seatId = seatId; }
    /// The table's limits.
    void setLimits(qint64 minBuyInChips, qint64 maxBuyInChips);

protected:
    void initialize() override;
    void addToStageHandler() override;

private:
    void addLimitLabels();
    void addSlider();
    void addButtons();
    void addAutoBuyInCheck();

    void showLimits();
    void resetSlider();
    void onSliderChanged();
    void buyIn();

    int _seatId = Seats::NONE;
    qint64 _minBuyInChips = 0;
    qint64 _maxBuyInChips = 0;
    BuyInRange _range;
    qint64 _buyInChips = 0;

    Ref<Label> _title;
    Ref<Label> _minLabel;
    Ref<Label> _maxLabel;
    Ref<Slider> _slider;
    Ref<Image> _thumb;
    Ref<AmountBalloon> _balloon;
    Ref<Button> _minButton;
    Ref<Button> _maxButton;
    Ref<Button> _buyInButton;
    Ref<SettingCheck> _autoBuyInCheck;
};

} // namespace cardora
