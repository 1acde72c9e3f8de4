#pragma once

#include "framework/module/ModuleBase.h"

namespace cardora {

/// Fetches the player's standing in the tournament points ranking for the match bar of both halls.
class SngMttModule : public ModuleBase {
public:
    void initialize() override;

private:
    void requestRanking(int type);
    void onRanking(const QString& reply);
};

} // namespace cardora
