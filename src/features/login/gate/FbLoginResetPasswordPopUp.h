#pragma once

#include "features/login/gate/GatePopUp.h"

namespace cardora {

/// Sets a new second password, which the player then has to enter like the old one.
class FbLoginResetPasswordPopUp : public GatePopUp {
public:
    /// The key is the server's proof that the security question was answered.
    explicit FbLoginResetPasswordPopUp(const QString& key);

protected:
    void initialize() override;

private:
    void submit();
    void onReply(const QString& text);
    void announceSuccess();
    void explainRefusal(int code);

    QString _key;
    Ref<AccountTextInput> _password;
    Ref<AccountTextInput> _repetition;
};

} // namespace cardora
