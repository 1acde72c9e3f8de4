#pragma once

#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class TurningImage;
class Touch;
struct LoginSuccData;

/// The lucky pot's icon at the table, with the pool counting up beneath it. A confirmed ticket makes it glow.
class SuperLottoEntry : public Control {
public:
    /// Whether the table offers the lucky pot to the logged-in player.
    [[nodiscard]] static bool checkEnabled(const LoginSuccData& table);
    [[nodiscard]] static double minSmallBlind();

    static constexpr auto COUNT_TIME = 750ms;

    SuperLottoEntry();

    /// The amount shown; a count animates it.
    [[nodiscard]] double oldValue() const { return _oldValue; }
    void setOldValue(double value);

    [[nodiscard]] QString amountText() const;

protected:
    void initialize() override;
    void draw() override;

private:
    void onAdded();
    void onPool(qint64 pool);
    void onCurrentBuy(bool isBought);
    void onTouch(const Touch& touch);

    double _oldValue = 0;
    Ref<Image> _icon;
    Ref<Label> _amount;
    Ref<TurningImage> _glow;
    Timeout _glowRemoval;
    TouchHelper _touchHelper;
    Owner _whileOnStage;
};

} // namespace cardora
