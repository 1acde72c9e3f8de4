#pragma once

#include "features/tournaments/data/KnockoutHallData.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

/// Fetches the sit-and-go tiers for the sit-and-go hall.
class NewKonckOutModule : public ModuleBase {
public:
    NewKonckOutModule();

    void initialize() override;

private:
    void requestList();
    void onList(const QString& reply);
    void onFailure();

    KnockoutHallData _data;
};

} // namespace cardora
