#pragma once

#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

#include <optional>

namespace cardora {

class ActivityEntries;
class ActivityNewestPopupPage;
class AutoPageQueue;

/// The controller of the activity features: it hands the main page its activity tiles, opens the activity
/// pop-ups that the rest of the game asks for by event, shows the pages that the login reply names, and keeps
/// the lucky wheel's tile and the day's activity state.
class ActivityModule : public ModuleBase {
public:
    ActivityModule();
    ~ActivityModule() override;

    void initialize() override;

    /// The answers to the request for the wheel's spins left.
    void getWheelCallBack(const QString& text);
    void getWheelErrorCallBack();

private:
    void onUserLoggedIn();
    void requestWheelTimes();
    void onDayPassed();
    void showActivityCentre(std::optional<int> tabIndex);
    void hideActivityCentre();
    void showEntry(int id);

    Ref<ActivityEntries> _entries;
    std::unique_ptr<AutoPageQueue> _autoPages;
    LoginState<Ref<ActivityNewestPopupPage>> _centre;
};

} // namespace cardora
