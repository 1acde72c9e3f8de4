/*
 * Puts the minigames around the table: the activity corner and the lottery are made with the
 * screen, the slot machine and the activity page when first needed. bringIn runs for a table's
 * data and decides whether the slot machine shows; cleanUp puts it away but keeps it for the next
 * table.
 */
#include "features/minigames/TableMiniGames.h"

#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/corner/RoomActListPage.h"
#include "features/minigames/lotto/SuperLottoPopUp.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/tabletop/TableScreen.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/controls/TableControls.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

/// The drawer sits a little above the middle of the table's right edge.
constexpr double SLOT_RISE = 46;
constexpr auto SLOT_ARRIVAL = 1s;
/// The corner's holder, from the screen's lower right.
constexpr QPointF CORNER_OFFSET{72, 152};
constexpr QSizeF CORNER_SIZE{64, 64};

[[nodiscard]] bool isSlotSwitchedOn() {
    // A missing switch counts as on; if it is there, only 1 does.
    const Value slotSwitch = userField("slotSwitch");
    return slotSwitch.isAbsent() || slotSwitch.toInt() == 1;
}

} // namespace

TableMiniGames::TableMiniGames(TableScreen& screen, TableControls& controls) : _screen(screen) {
    _cornerHolder = make<Sprite>();
    _cornerHolder->setX(stageWidth() - layoutScale(CORNER_OFFSET.x()));
    _actContainer = _cornerHolder->add<RoomActContainer>(CORNER_SIZE);
    AnimationManager::addChild(_cornerHolder);
    // No y is set on the holder here; the controls get its two heights, 152 above the lower edge
    // and the edge itself.
    controls.add(_cornerHolder, stageHeight() - layoutScale(CORNER_OFFSET.y()), stageHeight());
    _lottoPopUp = make<SuperLottoPopUp>();
    controls.addHiddenInTutorial(_lottoPopUp);

    screen.addedToStage.add({this, [this] {
                                 context().addEventListener(
                                     UIEventNames::ROOM_ACTIVITY_PAGE_OPEN,
                                     {&_whileShown, [this] { openRoomActivityPage(); }});
                             }});
    // Dropping the callbacks on leaving keeps the page from opening without the screen, and keeps
    // listeners from piling up when the screen is added again.
    screen.removedFromStage.add({this, [this] { _whileShown.dropCallbacks(); }});
}

void TableMiniGames::openRoomActivityPage() {
    Ref<RoomActListPage>& page = *_roomActListPage;
    // Made on the first request and reused for the later ones.
    if (!page)
        page = make<RoomActListPage>(_screen);
    page->showActPage();
}

void TableMiniGames::bringIn(const LoginSuccData& table) {
    bringSlotMachineIn(table);
}

// A tournament's table shows its ranking at the right edge instead, and the tutorial shows neither.
void TableMiniGames::bringSlotMachineIn(const LoginSuccData& table) {
    if (table.roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT) {
        if (_slotMachine)
            _slotMachine->setVisible(false);
    } else if (!isTutoriaRunning()) {
        // The switch matters just for making the machine; one that exists is shown again without
        // asking.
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
    // Validated first because the y below needs its height: on a stage 640 high, a machine of 300
    // stands at 170 - 46 = 124.
    _slotMachine->validate();
    // Put away before the slide, so the drawer arrives closed at the right edge.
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
