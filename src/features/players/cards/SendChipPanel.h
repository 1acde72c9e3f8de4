#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class Label;
class Slider;

/// The strip of another player's card on which a gift of chips is chosen with a slider, and sent.
class SendChipPanel : public Sprite {
public:
    /// Dispatched on the panel, with the amount unrounded.
    static constexpr Event<double> SEND_BUTTON_TRIGGERD{"SEND_BUTTON_TRIGGERD"};

    explicit SendChipPanel(QSizeF size);

private:
    void addSlider(const QRectF& area);
    void addSendButton(const QRectF& area);
    void reset();
    void updateAmount();
    void send();

    double _amount = 0;
    Ref<Slider> _slider;
    Ref<Button> _sendButton;
    Ref<Label> _amountLabel;
};

} // namespace cardora
