#include "features/profile/accounts/CreateAccountTipPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "features/profile/accounts/AccountOffer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/inputs/SettingCheck.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{728, 460};
constexpr double TIP_TOP = 100;
constexpr double TIP_MARGINS = 128;
constexpr double CHECK_TOP = 250;
constexpr double BUTTONS_TOP = 330;
constexpr double BUTTON_WIDTH = 240;

} // namespace

CreateAccountTipPopUp::CreateAccountTipPopUp() : LoginFormPopUp(SIZE, "COMMON.DIALOG_TITLE") {}

void CreateAccountTipPopUp::show() {
    open();
    cookieService().writeNumber(CookieKeys::OPEN_ACCOUNT_TIP_TIME,
                                double(Clock::wallTime().toMSecsSinceEpoch()));
}

void CreateAccountTipPopUp::initialize() {
    LoginFormPopUp::initialize();
    addParagraph(Localization::getText("LOGIN.REMIND_CREATE_ACCOUNT_TIP", AccountOffer::freeChipsText()),
                 textStyles().createAccountTipFmt, TIP_TOP, SIZE.width() - TIP_MARGINS);
    const auto check =
        add<SettingCheck>(Localization::getText("COMMON.UPDATE_NOT_PROMPT"),
                          textStyles().smallLightTextFormat, textStyles().smallLightTextFormat);
    placeCentered(*check, CHECK_TOP);
    check->changed.add({this, &CreateAccountTipPopUp::onCheckChange});
    const auto later = addButton("HALL.AFTER_SAY", ButtonColor::Blue, BUTTONS_TOP, BUTTON_WIDTH);
    const auto now = addButton("COMMON.CREATE_NOW", ButtonColor::Green, BUTTONS_TOP, BUTTON_WIDTH);
    pairButtons(*later, *now);
    later->triggered.add({this, &CreateAccountTipPopUp::onOperationBtn1Triggered});
    now->triggered.add({this, &CreateAccountTipPopUp::onOperationBtn2Triggered});
}

void CreateAccountTipPopUp::onOperationBtn1Triggered() {
    removeFromParent();
}

void CreateAccountTipPopUp::onOperationBtn2Triggered() {
    removeFromParent();
    context().dispatchEventWith(CommandEventNames::OPEN_ACCOUNT_BIND_POP_UP);
}

void CreateAccountTipPopUp::onCheckChange(bool isTicked) {
    if (isTicked)
        cookieService().writeBoolean(CookieKeys::OPEN_ACCOUNT_TIP_SWITCH, false);
}

} // namespace cardora
