/*
 * Asks for the bank password and opens the bank when the server confirms it.
 * confirmTriggeredHandler disables the button and posts the digest; getCallback enables it again,
 * whatever came back, and goes by the tag: right opens the bank, wrong or a waiting time marks the
 * field, another tag counts as a network error. The heading has two forms on the same spot,
 * switched by showTitle and set back to the plain one at each opening.
 */
#include "features/profile/bank/PassWordPopup.h"

#include "domain/CommandEventNames.h"
#include "features/profile/bank/BankRequest.h"
#include "features/profile/bank/newCashPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/inputs/AccountTextInput.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{640, 420};
constexpr double HEADER = 64;
constexpr double BOTTOM = 24;
constexpr double FIELD_TOP = 104;
constexpr double FIELD_WIDTH = 500;
constexpr double NOTICE_TOP = 186;
constexpr double NOTICE_MARGINS = 120;
constexpr double BUTTONS_TOP = 300;
constexpr QSizeF BUTTON{232, 76};
constexpr double WARNING_GAP = 8;
constexpr int FEEDBACK_TAB = 3;
constexpr int RIGHT = 1;
constexpr int WRONG = 0;
/// Wrong passwords in a row make the servers turn checks away for a while; the reply says how long.
constexpr int WAIT = -4;

} // namespace

// No title text is passed because initialize makes the heading itself, in two versions.
PassWordPopup::PassWordPopup() : LoginFormPopUp(SIZE, nullptr, HEADER, BOTTOM) {}

void PassWordPopup::show() {
    if (!isOpen())
        open();
}

void PassWordPopup::hide() {
    removeFromParent();
    // hide may be called before initialize has made the field, hence the test.
    if (_password)
        _password->reset();
}

void PassWordPopup::initialize() {
    LoginFormPopUp::initialize();
    _title = addTitle(Localization::getText("LOGIN.INPUT_PASSWORD"));
    _error = add<Label>(Localization::getText("LOGIN.PASSWORD_ERROR"), textStyles().titleTextFormat);
    _error->setTouchable(false);
    _warning = add<Image>("password-error-warm");
    _warning->setTouchable(false);
    const double gap = layoutScale(WARNING_GAP);
    const QRectF header = headerArea();
    // Centres icon, gap and text as one group: widths of 30, 8 and 162 make 200, which in a header
    // of 640 begins at 220 and puts the text at 258.
    _warning->setPosition(layoutCenter(0, header.width(), _warning->width() + gap + _error->width()),
                          layoutCenter(0, header.height(), _warning->height()));
    _error->setPosition(_warning->x() + _warning->width() + gap,
                        layoutCenter(0, header.height(), _error->height()));

    _password = addField(FieldKind::Secret, "LOGIN.CLICK_INPUT_PASSWORD", FIELD_TOP, FIELD_WIDTH);
    _password->entered.add({this, [this] {
                                _password->clearFocus();
                                // While an answer is pending the button is disabled, and enter
                                // must not send a second check either.
                                if (_confirm->isEnabled())
                                    confirmTriggeredHandler();
                            }});
    addParagraph(Localization::getText("LOGIN.WARM_PROMPT"), textStyles().passWordRecoverFmt, NOTICE_TOP,
                 SIZE.width() - NOTICE_MARGINS);

    const auto forget = addButton("LOGIN.FORGET", ButtonColor::Blue, BUTTONS_TOP, BUTTON.width());
    _confirm = addButton("COMMON.CONFIRM", ButtonColor::Green, BUTTONS_TOP, BUTTON.width());
    _confirm->setSkin(ButtonState::Disabled, Skins::disabledScale9Textures);
    for (const auto& button : {forget, _confirm})
        button->setHeight(layoutScale(BUTTON.height()));
    pairButtons(*forget, *_confirm);
    forget->triggered.add({this, &PassWordPopup::forgetTriggeredHandler});
    _confirm->triggered.add({this, &PassWordPopup::confirmTriggeredHandler});
}

void PassWordPopup::addToStageHandler() {
    LoginFormPopUp::addToStageHandler();
    // Clears the warning heading left by a wrong password in an earlier opening.
    showTitle(false);
}

void PassWordPopup::showTitle(bool isWrong) {
    _title->setVisible(!isWrong);
    _error->setVisible(isWrong);
    _warning->setVisible(isWrong);
}

void PassWordPopup::confirmTriggeredHandler() {
    _confirm->setEnabled(false);
    // A failed request takes the same path with an empty text, which only enables the button
    // again.
    BankRequest::post("bankCheckpsw", {{"password", BankRequest::passwordDigest(_password->text())}},
                      {this, &PassWordPopup::getCallback}, {this, [this] { getCallback({}); }});
}

void PassWordPopup::getCallback(const QString& text) {
    _confirm->setEnabled(true);
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return;
    const auto tag = BankRequest::tagOf(reply);
    if (tag == RIGHT) {
        hide();
        // Made at the first right password and kept, since later openings use it again.
        if (!_cashPop)
            _cashPop = make<newCashPopup>();
        // popUp rather than show: the password has just been checked, so the bank need not stay
        // locked until a refresh.
        return _cashPop->popUp();
    }
    if (tag == WRONG) {
        showTitle(true);
        _password->setInputCorrect(false);
        return Utils::showTopTipById("LOGIN.PASSWORD_ERROR");
    }
    // The heading stays as it was; only the field is marked, and the tip carries the reply's wait
    // value.
    if (tag == WAIT) {
        _password->setInputCorrect(false);
        return Utils::showTopTip(Localization::getText("LOGIN.BANK_PASSWORD_WAIT", reply["wait"].toInt()));
    }
    Utils::badNetworkHandler();
}

void PassWordPopup::forgetTriggeredHandler() {
    hide();
    context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, FEEDBACK_TAB);
}

} // namespace cardora
