#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class CashButton;
class RoomIconButton;

/// The buttons along the table's upper edge. Standing up and switching tables share one place.
class TopBar : public Sprite {
public:
    TopBar();

    const Ref<RoomIconButton> returnButton;
    const Ref<RoomIconButton> standUpButton;
    const Ref<RoomIconButton> switchButton;
    const Ref<RoomIconButton> taskButton;
    const Ref<CashButton> cash;

private:
    void layOut() const;
    void registerNewerTips() const;
};

} // namespace cardora
