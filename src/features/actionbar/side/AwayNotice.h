#pragma once

#include "platform/core/Owner.h"

namespace cardora {

class DisplayObject;
class Sprite;
class Touch;

/// Keeps the one away overlay: raises it for the player's own seat, and asks for the seat back at a touch.
class AwayNotice : public Owner {
public:
    void setScreen(Sprite& screen) { _screen = &screen; }

    /// The overlay outlasts a new login to the same table, and no other.
    void setTable(int tableId);

    void onSeatAway(int seatId);
    [[nodiscard]] bool isShown() const { return _overlay != nullptr; }

    /// Sends nothing.
    void dismiss();

private:
    void onTouch(const Touch& touch);

    Sprite* _screen = nullptr;
    int _tableId = 0;
    Ref<DisplayObject> _overlay;
};

} // namespace cardora
