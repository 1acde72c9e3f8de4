#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

namespace cardora {

class GameRoomScreen;
class SlotMachine;
struct LoginSuccData;

/// The games that the table's screen offers beside the hand: the slot machine's drawer at the right edge.
/// It decides at each table login which of them the table shows.
class TableMiniGames : public Owner {
public:
    explicit TableMiniGames(GameRoomScreen& screen);

    /// At each table login.
    void bringIn(const LoginSuccData& table);
    /// When the table is left.
    void cleanUp();

    /// Made at the first table that offers it, and kept for the run.
    [[nodiscard]] const Ref<SlotMachine>& slotMachine() const { return _slotMachine; }

private:
    void bringSlotMachineIn(const LoginSuccData& table);

    GameRoomScreen& _screen;
    Ref<SlotMachine> _slotMachine;
};

} // namespace cardora
