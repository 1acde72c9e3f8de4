#pragma once

#include "features/profile/bank/BankPasswordForm.h"

namespace cardora {

/// Guards the bank with a first password, for a VIP or a player of level 7 and above.
class BankPasswordSetting : public BankPasswordForm {
public:
    void resultCallback(const QString& text);

protected:
    void initialize() override;
    void onConfirm() override;
};

} // namespace cardora
