#pragma once

#include "features/profile/bank/BankPasswordForm.h"

namespace cardora {

/// Replaces the bank's password by a new one; the old one is not asked for.
class BankPasswordModifyPopUP : public BankPasswordForm {
public:
    void getCallback(const QString& text);

protected:
    void onConfirm() override;
};

} // namespace cardora
