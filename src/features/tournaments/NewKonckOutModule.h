#pragma once

#include "features/tournaments/data/KnockoutHallData.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

/// Fetches the sit-and-go tiers for the sit-and-go hall.
class NewKonckOutModule : public ModuleBase {
public:
    void initialize() override;

private:
    void requestList();
    void onList(const QString& reply);
    void onFailure();

    /// What the login was shown.
    LoginState<KnockoutHallData> _data;
};

} // namespace cardora
