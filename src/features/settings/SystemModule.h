#pragma once

#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

class FeedbackSender;
class HelpPopUp;
class SettingPopUp;

/// Settings, help and the messages to the staff: it opens the settings and help pop-ups, empties application
/// storage when a new version first starts and when the player asks, and vibrates when vibration is turned
/// on.
class SystemModule : public ModuleBase {
public:
    SystemModule();
    ~SystemModule() override;

    void initialize() override;

private:
    void onShockSwitchChange(bool isOn);
    void onClearCache();
    void openSettingPopUpHandler();
    void openHelpPopUpHandler(std::optional<int> tab);
    void checkInstalledVersion();

    Ref<SettingPopUp> _settingPage;
    LoginState<Ref<HelpPopUp>> _helpPage;
    std::unique_ptr<FeedbackSender> _feedback;
};

} // namespace cardora
