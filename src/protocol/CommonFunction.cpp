/*
 * Changes screens by raising named transitions on the active screen, and asks for a table by
 * dispatching `PREPARE_LOGIN_ROOM` on the context. The two are separate steps, so the login
 * request does not wait for the new screen. The table's own way to play now and the data for the
 * next table are kept in shared objects that live as long as the program.
 */
#include "protocol/CommonFunction.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Immortal.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"

namespace cardora {

namespace CommonFunction {

namespace {

constexpr int FRAMES_BEFORE_TABLE = 2;

Callback<std::optional<Origin>>& tablePlayNow() {
    static Immortal<Callback<std::optional<Origin>>> callback;
    return *callback;
}

Ref<Screen> activeScreen() {
    const ScreenNavigator* navigator = FrameworkGlobal::screenNavigator();
    return navigator ? navigator->activeScreen() : nullptr;
}

/// The two tournament halls spell their transitions unlike their ids.
QString transitionPrefix(const QString& screenId) {
    if (screenId == ScreenNames::KNOCKOUT_HALL)
        return "knockOutHall";
    if (screenId == ScreenNames::MTTHall)
        return "mttHall";
    return screenId;
}

// The screen is looked up when this runs, so after a delay it is whichever is active then; with
// none, the transition is dropped.
void raiseTransition(const QString& name) {
    const std::string text = name.toStdString();
    if (const auto screen = activeScreen())
        screen->dispatchEventWith(Event<>{text});
}

void directPlayNow(Origin enterFrom) {
    // Only the transition is delayed; the login request below goes out at once.
    gotoScreen(ScreenNames::GAME_ROOM, FRAMES_BEFORE_TABLE);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.playNow = true, .enterFrom = enterFrom});
}

} // namespace

QString activeScreenId() {
    return FrameworkGlobal::activeScreenID();
}

void gotoScreen(const QString& screenId, int delayFrames) {
    const QString from = activeScreenId();
    if (from == screenId)
        return;
    // The name joins both ids with a 2 and a capital: from "lobby" to "table" it is "lobby2Table".
    // It is built before any delay, so it names the screen active at the call.
    const QString transition = transitionPrefix(from) + '2' + screenId.left(1).toUpper() + screenId.mid(1);
    if (delayFrames > 0)
        taskExecutor().callLater<QString>(&raiseTransition, delayFrames, transition);
    else
        raiseTransition(transition);
}

void playNow(std::optional<Origin> enterFrom) {
    if (activeScreenId() == ScreenNames::GAME_ROOM) {
        // The origin is passed on as it came, so the callback has to cope with an empty one.
        tablePlayNow()(enterFrom);
        return;
    }
    context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
    directPlayNow(enterFrom.value_or(getEnterFrom()));
}

void setTablePlayNow(const Callback<std::optional<Origin>>& playNow) {
    tablePlayNow() = playNow;
}

EnterRoomData& enterRoomData() {
    static Immortal<EnterRoomData> data;
    return *data;
}

void enetrRoom() {
    // Sends the shared data as it stands and does not reset it, so fields not filled anew keep
    // their values from the last entry.
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, enterRoomData());
}

void enterFromLobby(const RoomInfo& table) {
    // Read before `gotoScreen`, which raises its transition at once here and may change the active
    // screen, and with it the origin.
    const QString from = activeScreenId();
    if (from != ScreenNames::MAIN_PAGE && from != ScreenNames::NORMAL_HALL)
        return;
    gotoScreen(ScreenNames::GAME_ROOM);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.enterFrom = getEnterFrom(from), .roomInfo = table});
}

Origin getEnterFrom(const QString& screenId) {
    // Every screen but the normal hall counts as the main page.
    return screenId == ScreenNames::NORMAL_HALL ? RequestLoginData::NORMAL_HALL : RequestLoginData::MAIN_PAGE;
}

} // namespace CommonFunction

} // namespace cardora
