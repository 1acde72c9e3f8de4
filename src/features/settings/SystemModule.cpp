/*
 * Connects the settings, help and feedback to the application's command events. initialize creates
 * the settings page and the feedback sender, registers the handlers and then empties the storage
 * if the version has changed. The settings page is one object reused for every opening, while the
 * help page is created on first use for each login.
 */
#include "features/settings/SystemModule.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/feedback/UserFeedback.h"
#include "features/settings/SettingPopUp.h"
#include "features/settings/feedback/FeedbackHistory.h"
#include "features/settings/feedback/FeedbackSender.h"
#include "features/settings/help/HelpPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ICookieService.h"
#include "platform/storage/Files.h"
#include "ui/pages/PageTabGroupData.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr auto VIBRATION = 500ms;

/// Deletes whatever it can; true when nothing is left.
bool emptyApplicationStorage() {
    return Files::emptyApplicationStorage();
}

} // namespace

// Defined here, where FeedbackSender is a complete type, as its owning pointer needs in order to
// delete it.
SystemModule::SystemModule() = default;
SystemModule::~SystemModule() = default;

void SystemModule::initialize() {
    // Page and sender must exist before the listeners are added, since the handlers use them
    // without checking.
    _settingPage = make<SettingPopUp>();
    _feedback = std::make_unique<FeedbackSender>();

    using namespace CommandEventNames;
    context().addEventListener(SYSTEM_SHOCK_SWITCH_CHANGE, {this, &SystemModule::onShockSwitchChange});
    context().addEventListener(SEND_USER_FEEDBACK, {_feedback.get(), &FeedbackSender::onSendUserFeedback});
    context().addEventListener(SYSTEM_CLEAR_CACHE, {this, &SystemModule::onClearCache});
    context().addEventListener(OPEN_SETTING_POP_UP, {this, &SystemModule::openSettingPopUpHandler});
    context().addEventListener(OPEN_HELP_POP_UP, {this, &SystemModule::openHelpPopUpHandler});
    checkInstalledVersion();
}

void SystemModule::onShockSwitchChange(bool isOn) {
    // Only switching on gives a buzz, as a sample of what was chosen. There may be no native
    // service, and then nothing happens.
    if (isOn && nativeService())
        nativeService()->vibrate(VIBRATION);
}

void SystemModule::onClearCache() {
    // Anything left undeleted counts as a failure, even if most of the storage was emptied.
    Utils::showTopTipById(emptyApplicationStorage() ? "SETTING.CLEAR_CACHE_COMPLETE_MSG"
                                                    : "SETTING.CLEAR_CACHE_FAIL_MSG");
}

void SystemModule::openSettingPopUpHandler() {
    _settingPage->show();
}

void SystemModule::openHelpPopUpHandler(std::optional<int> tab) {
    if (userData())
        FeedbackHistory::scheduleLoad();
    // Each login gets help of its own, without the kind, words or picture that another player chose.
    Ref<HelpPopUp>& help = *_helpPage;
    // help refers to the login's own slot, so the assignment below fills that slot and later
    // openings reuse the same page.
    if (!help) {
        help = make<HelpPopUp>(
            Localization::getText("SETTING.HELP_POPUP_TITLE"),
            std::vector{PageTabGroupData({}, Localization::getArray("SETTING.HELP_CATEGORY_ITEM"))});
    }
    // Set at every opening, so a page left on another tab returns to the first one, 0, when no tab
    // is asked for.
    help->setCurrentTab(tab.value_or(0));
    help->show();
}

// The first start of a new version begins with empty caches, before any screen.
void SystemModule::checkInstalledVersion() {
    const QString version = runtimeInfo().getConfigText("version");
    // Any difference counts, an older version too. With 1.0 stored and 1.1 running, 1.1 is written
    // and the storage emptied; the next start finds them equal and returns here. The result of the
    // emptying is not shown to the player.
    if (cookieService().readString(CookieKeys::INSTALLED_VERSION) == version)
        return;
    cookieService().writeString(CookieKeys::INSTALLED_VERSION, version);
    emptyApplicationStorage();
}

} // namespace cardora
