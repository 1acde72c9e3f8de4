#include "features/minigames/TableMiniGames.h"

#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/table/animation/AnimationManager.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

/// The drawer sits a little above the middle of the table's right edge.
constexpr double SLOT_RISE = 46;
constexpr auto SLOT_ARRIVAL = 1s;

[[nodiscard]] bool isSlotSwitchedOn() {
    const Value slotSwitch = userField("slotSwitch");
    return slotSwitch.isAbsent() || slotSwitch.toInt() == 1;
}

} // namespace

TableMiniGames::TableMiniGames(GameRoomScreen& screen) : _screen(screen) {}

void TableMiniGames::bringIn(const LoginSuccData& table) {
    bringSlotMachineIn(table);
}

// A tournament's table shows its ranking at the right edge instead, and the tutorial shows neither.
void TableMiniGames::bringSlotMachineIn(const LoginSuccData& table) {
    if (table.roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT) {
        if (_slotMachine)
            _slotMachine->setVisible(false);
    } else if (!isTutoriaRunning()) {
        if (!_slotMachine && isSlotSwitchedOn())
            _slotMachine = make<SlotMachine>(_screen);
        if (_slotMachine) {
            AnimationManager::addChild(_slotMachine);
            _slotMachine->setVisible(true);
        }
    } else if (_slotMachine) {
        _slotMachine->setVisible(false);
    }
    if (!_slotMachine)
        return;
    _slotMachine->validate();
    _slotMachine->putAway();
    _slotMachine->setY((stageHeight() - _slotMachine->height()) / 2 - layoutScale(SLOT_RISE));
    tween(_slotMachine, SLOT_ARRIVAL).x(stageWidth());
    if (userData())
        _slotMachine->setSmallBlind(double(table.smallBlind));
}

void TableMiniGames::cleanUp() {
    if (_slotMachine)
        _slotMachine->putAway();
}

} // namespace cardora
