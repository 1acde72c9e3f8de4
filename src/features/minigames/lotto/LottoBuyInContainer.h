#pragma once

#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class Button;
class Label;
class PokersGroup;
class SettingCheck;
struct ExtraLoginInfoData;

/// The lucky pot's buy page: the ticket price, the three hands that win with their shares, automatic buying
/// and the order of a ticket for the next hand. It follows the orders' model keys even while it is closed.
class LottoBuyInContainer : public Control {
public:
    /// In screen pixels.
    LottoBuyInContainer(double width, double height);

    [[nodiscard]] const Ref<Button>& buyButton() const { return _buyButton; }
    [[nodiscard]] const Ref<SettingCheck>& autoBuyCheck() const { return _autoBuy; }
    [[nodiscard]] QString priceText() const;
    [[nodiscard]] const std::array<Ref<PokersGroup>, 3>& groups() const { return _groups; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onTableInfo(const Ref<ExtraLoginInfoData>& info);
    void onNextBuy(bool isBought);
    void onAutoBuy(bool isOn);
    void onBuyTapped();
    void onAutoBuyChanged(bool isOn);

    Ref<Label> _price;
    std::array<Ref<PokersGroup>, 3> _groups;
    Ref<SettingCheck> _autoBuy;
    Ref<Button> _buyButton;
    bool _isBought = false;
};

} // namespace cardora
