#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"
#include "platform/core/Ref.h"

namespace cardora {

class TableScreen;
class RoomActContainer;
class RoomActListPage;
class SlotMachine;
class SuperLottoPopUp;
class Sprite;
class TableControls;
struct LoginSuccData;

/// The games that the table's screen offers beside the hand: the slot machine's drawer at the right edge and
/// the corner of activities at the lower right. It decides at each table login which of them the table shows.
class TableMiniGames : public Owner {
public:
    TableMiniGames(TableScreen& screen, TableControls& controls);

    /// At each table login.
    void bringIn(const LoginSuccData& table);
    /// When the table is left.
    void cleanUp();

    [[nodiscard]] const Ref<RoomActContainer>& corner() const { return _actContainer; }

private:
    void bringSlotMachineIn(const LoginSuccData& table);
    void openRoomActivityPage();

    TableScreen& _screen;
    Ref<SlotMachine> _slotMachine;
    Ref<Sprite> _cornerHolder;
    Ref<RoomActContainer> _actContainer;
    Ref<SuperLottoPopUp> _lottoPopUp;
    /// Made when it is first asked for.
    /// The login's activities at a table, and whether its box waited.
    LoginState<Ref<RoomActListPage>> _roomActListPage;
    Owner _whileShown;
};

} // namespace cardora
