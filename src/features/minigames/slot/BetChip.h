#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class Image;
class Label;
class Touch;

/// One of the slot machine's three bets. The chosen one glows and the others are darkened. A chip has no
/// value until the table's bets are known, and until then it shows no amount and ignores taps.
class BetChip : public Control {
public:
    BetChip(const QString& pictureName, int id);

    /// Raised with the chip's id for a tap.
    Signal<int> triggered;

    void glow(bool isLit);
    [[nodiscard]] bool isLit() const { return _isLit; }

    [[nodiscard]] std::optional<double> betValue() const { return _betValue; }
    void setBetValue(double value);

    [[nodiscard]] int id() const { return _id; }

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);

    QString _pictureName;
    int _id;
    std::optional<double> _betValue;
    bool _isLit = false;

    Ref<Image> _glow;
    Ref<Image> _chip;
    Ref<Label> _label;
    Ref<Image> _overlay;
    TouchHelper _touchHelper;
};

} // namespace cardora
