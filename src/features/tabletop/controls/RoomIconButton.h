#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A translucent button of the table's top bar, which lights up under the finger and can pulse for attention.
class RoomIconButton : public Image {
public:
    /// A finger may stray `responseScale` design pixels from the picture without losing its press.
    explicit RoomIconButton(const QString& pictureName, double responseScale = 0);

    Signal<> triggered;

    void startGlow();
    void stopGlow();

private:
    void onTouch(const Touch& touch);
    void letGo();

    double _responseScale;
    bool _isClick = false;
};

} // namespace cardora
