/*
 * Asks for the password of one table, has the server check it and starts the login when it is
 * right. show() stores the room and resets the texts; the button and the input's own signal both
 * lead to confirm(), which posts a copy of the room with the typed password in it. onChecked()
 * gets that same copy back and either closes the pop-up and enters, shows the warning and leaves
 * the pop-up open for another try, or reports a network failure.
 */
#include "features/players/invite/EnterPrivateRoomPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/TextInput.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF FRAME{580, 372};
// As wide as the frame, so a text centred in it is centred on the pop-up until showMessage()
// shifts the row.
constexpr QRectF MESSAGE_ROW{0, 80, 580, 44};
/// The prompt sits a little left of centre; the warning beside it pushes the error to the right.
constexpr double PROMPT_SHIFT = -6;
constexpr double WARNING_SHIFT = 18;
constexpr double WARNING_GAP = 8;
// Centred by hand: 60 + 460 + 60 gives the frame's 580, as 185 + 210 + 185 does for the button
// below. A new frame width needs new left edges too.
constexpr QRectF INPUT{60, 136, 460, 52};
constexpr Padding INPUT_PADDING = paddingOf(12, 0);
constexpr QRectF CONFIRM_BUTTON{185, 256, 210, 76};

constexpr double FONT_SIZE = 32;
constexpr QRgb PLACEHOLDER_COLOR = 0x64738A;
constexpr QRgb PASSWORD_COLOR = 0x3B77A4;
constexpr int LONGEST_PASSWORD = 16;

constexpr int PASSWORD_RIGHT = 0;
constexpr int PASSWORD_WRONG = -1;

TextFormat inputFormat(QRgb color) {
    return textStyles().toTextFormat(textStyles().style(FONT_SIZE, color));
}

void showTableScreen() {
    // Looked up when the delayed call runs, not when it is queued. Without an active screen
    // nothing happens.
    if (const auto screen = FrameworkGlobal::screenNavigator()->activeScreen())
        screen->dispatchEventWith(ScreenNavEventNames::NORMAL_HALL_2_GAME_ROOM);
}

void enter(const RoomInfo& table) {
    // Only queued here, so the login event below goes out before the screen is asked to change.
    taskExecutor().callLater(&showTableScreen, 1);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.enterFrom = RequestLoginData::NORMAL_HALL, .roomInfo = table});
}

} // namespace

EnterPrivateRoomPopUp::EnterPrivateRoomPopUp()
    : DefaultPopUp(FRAME.width(), FRAME.height(), DEFAULT_HEADER_HEIGHT) {}

// open() has to come before the texts are set, because title, message and input are created in
// initialize().
void EnterPrivateRoomPopUp::show(const RoomInfo& roomInfo) {
    _roomInfo = roomInfo;
    open();
    _title->setText(Localization::getText("HALL.PRIVATE_ROOM_TITLE", roomInfo.tid));
    showMessage("LOGIN.INPUT_PASSWORD", false);
    // Removes what was typed for an earlier table. After a wrong password the text stays, since
    // showMessage() does not touch the input.
    _input->setText({});
}

void EnterPrivateRoomPopUp::initialize() {
    DefaultPopUp::initialize();
    // Empty for now; the table number in the title is known only in show().
    _title = addTitle({});
    _message = add<Label>(QString(), textStyles().middleLightTextFormat);
    _warning = add<Image>("password-error-warm");
    addInput();

    const auto button =
        add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures);
    button->setLabel(Localization::getText("COMMON.CONFIRM"), textStyles().dialogConfirmTextFormat);
    button->triggered.add({this, &EnterPrivateRoomPopUp::confirm});
    fitTo(*button, layoutScale(CONFIRM_BUTTON));
}

void EnterPrivateRoomPopUp::addInput() {
    _input = add<TextInput>(Skins::inputScale9Textures, inputFormat(PASSWORD_COLOR));
    _input->setPrompt(Localization::getText("LOGIN.CLICK_INPUT_PASSWORD"), inputFormat(PLACEHOLDER_COLOR));
    _input->setPadding(layoutScale(INPUT_PADDING));
    _input->setDisplayAsPassword(true);
    _input->setMaxChars(LONGEST_PASSWORD);
    _input->entered.add({this, &EnterPrivateRoomPopUp::confirm});
    fitTo(*_input, layoutScale(INPUT));
    _input->setFocus();
}

// The warning is placed against the left edge of the message, so the new text must be set and
// placed first. Otherwise the icon would follow the position of the old text.
void EnterPrivateRoomPopUp::showMessage(const char* textId, bool isWarning) {
    const QRectF row = layoutScale(MESSAGE_ROW.translated(isWarning ? WARNING_SHIFT : PROMPT_SHIFT, 0));
    _message->setText(Localization::getText(textId));
    placeIn(*_message, row);

    _warning->setVisible(isWarning);
    // The area ends one gap before the message and the icon sits at its end. At a scale of 1, a
    // message at x 200 gives an area from 0 to 192, and the icon's right edge is at 192.
    placeIn(*_warning, {0, row.top(), _message->x() - layoutScale(WARNING_GAP), row.height()}, Align::End);
}

void EnterPrivateRoomPopUp::confirm() {
    const QString password = _input->text();
    if (!_input->hasFocus() && password.trimmed().isEmpty())
        return Utils::showTopTipById("LOGIN.CLICK_INPUT_PASSWORD");

    // A copy, so that the answer is tied to the table that was checked even if show() has replaced
    // _roomInfo by then. It also keeps the password out of _roomInfo.
    RoomInfo table = _roomInfo;
    table.password = password;
    JuhuaAndHintManager::showJuhua(*this);
    httpService().POST(
        {{"mod", "mobilePrivateRoom"}, {"act", "CheckPWD"}, {"password", password}, {"tid", table.tid}},
        {this, [this, table](const QString& reply) { onChecked(reply, table); }}, &Utils::badNetworkHandler);
}

void EnterPrivateRoomPopUp::onChecked(const QString& reply, const RoomInfo& table) {
    const Value answer = Value::parse(reply);
    // Closing the pop-up while waiting calls the entry off: a right answer that arrives later is
    // ignored. A reply that does not parse is dropped as well.
    if (answer.isAbsent() || !isOpen())
        return;

    const auto result = answer["iret"].number();
    if (result == PASSWORD_RIGHT) {
        removeFromParent();
        // The copy still holds the typed password, which the login gets as part of the room info.
        enter(table);
    } else if (result == PASSWORD_WRONG) {
        showMessage("LOGIN.PASSWORD_ERROR", true);
    } else {
        // Any result other than 0 or -1 counts as a failure of the service, not as a wrong
        // password, so the message row stays as it was.
        Utils::badNetworkHandler();
    }
}

} // namespace cardora
