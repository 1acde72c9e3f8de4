/*
 * Offers two ways on for a bank password already set: removing it or changing it. Changing closes
 * this pop-up and leaves the rest to whatever answers the event; removing posts "canclePWD" and
 * waits for the answer in getCallback. An answer with tag 0 then closes the pop-up, clears the
 * player's bank_password flag and has the bank's icon updated.
 */
#include "features/profile/bank/BankPasswordModify.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/profile/bank/BankRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Button.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{580, 372};
constexpr double HEADER = 60;
constexpr double PROMPT_TOP = 96;
constexpr double PROMPT_MARGINS = 64;
constexpr double BUTTONS_TOP = 250;
constexpr QSizeF BUTTON{210, 76};

} // namespace

BankPasswordModify::BankPasswordModify()
    : LoginFormPopUp(SIZE, "LOGIN.PRIVATE_BANK_PASSWORD_TITLE", HEADER) {}

void BankPasswordModify::show() {
    if (!isOpen())
        open();
}

void BankPasswordModify::hide() {
    removeFromParent();
}

void BankPasswordModify::initialize() {
    LoginFormPopUp::initialize();
    addParagraph(Localization::getText("LOGIN.PRIVATE_BANK_PASSWORD_MODIFY_PROMPT"),
                 textStyles().middleLightCenterTextFormat, PROMPT_TOP, SIZE.width() - PROMPT_MARGINS);
    const auto cancel =
        addButton("LOGIN.PRIVATE_BANK_PASSWORD_CANCEL", ButtonColor::Grey, BUTTONS_TOP, BUTTON.width());
    const auto modify =
        addButton("LOGIN.PRIVATE_BANK_PASSWORD_MODIFY", ButtonColor::Green, BUTTONS_TOP, BUTTON.width());
    // addButton is given no height, so both buttons get theirs here, before pairButtons arranges
    // them.
    for (const auto& button : {cancel, modify})
        button->setHeight(layoutScale(BUTTON.height()));
    pairButtons(*cancel, *modify);
    cancel->triggered.add({this, &BankPasswordModify::cancelTriggeredHandler});
    modify->triggered.add({this, &BankPasswordModify::modifyTriggeredHandler});
}

void BankPasswordModify::modifyTriggeredHandler() {
    hide();
    context().dispatchEventWith(UIEventNames::PRIVATE_BANK_MODIFY_PASSWORD_POPUP);
}

void BankPasswordModify::cancelTriggeredHandler() {
    BankRequest::post("canclePWD", {}, {this, &BankPasswordModify::getCallback}, &Utils::badNetworkHandler);
}

void BankPasswordModify::getCallback(const QString& text) {
    // An empty answer, or one that is no object, ends quietly: the pop-up stays and the flag is
    // untouched.
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.isObject())
        return;
    // A missing tag compares unequal to 0 as well, so it counts as a failure and gets the same
    // tip.
    if (BankRequest::tagOf(reply) != 0)
        return Utils::showTopTipById("LOGIN.PRIVATE_BANK_PASSWORD_CANCEL_FAIL");
    hide();
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("LOGIN.PRIVATE_BANK_PASSWORD_MODIFY_CANCEL_PROMPT"),
                      .confirm = Localization::getText("COMMON.CONFIRM")});
    // The flag must change before the event below, because newCashPopup picks its icon from
    // bank_password when the event arrives.
    if (const auto user = userData())
        user->set("bank_password", false);
    context().dispatchEventWith(UIEventNames::PRIVATE_BANK_UPDATE_SET_PASSWORD_ICON);
}

} // namespace cardora
