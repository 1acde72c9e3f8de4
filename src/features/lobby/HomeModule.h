#pragma once

#include "framework/module/ModuleBase.h"
#include "framework/service/http/RetryingRequest.h"

namespace cardora {

/// The lobby's controller: it loads the bank's state after each login, and the rankings on request.
class HomeModule : public ModuleBase {
public:
    void initialize() override;

private:
    static constexpr int BANK_RETRIES = 3;

    void loadBank();
    void onBank(const QString& text);
    void loadRanking();
    void onRanking(const QString& text);

    RetryingRequest _bankRequest{BANK_RETRIES};
};

} // namespace cardora
