#include "features/login/service/GuestLoginService.h"

#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICookieService.h"

namespace cardora {

void GuestLoginService::userLogin() {
    const bool asksFirst =
        runtimeInfo().isIOS() && cookieService().readString(CookieKeys::OPEN_UDID).isEmpty();
    if (!asksFirst)
        return doLogin();

    const DialogRequest question{.message = Localization::getText("LOGIN.USE_DEVICE_NAME_TIP"),
                                 .confirm = Localization::getText("COMMON.AGREE"),
                                 .cancel = Localization::getText("COMMON.REJECT"),
                                 .callback = {this, &GuestLoginService::onDeviceNameAnswer}};
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, question);
}

void GuestLoginService::onDeviceNameAnswer(DialogCallback answer) {
    if (answer == DialogCallback::CONFIRM)
        _deviceName = LoginServiceBase::deviceName();
    doLogin();
}

} // namespace cardora
