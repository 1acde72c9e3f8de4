#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

namespace cardora {

class AccountBindPopUp;
class CreateMirrunAccountPopUp;
class ModifyPasswordPopUp;
class SetDefaultAccountPopUp;
class UserInfoEditPopupPage;
struct AccountCredentials;
struct NewAccount;
struct NewPassword;

/// The player's own e-mail accounts: it opens their pop-ups, asks the server to make one, to take one as the
/// device's default or to change its password, and keeps the account for the login screen. Each reply keeps
/// the values of its own request.
class AccountRequests : public Owner {
public:
    explicit AccountRequests(UserInfoEditPopupPage& editor);
    ~AccountRequests() override;

    void listen();

private:
    void onOpenAccountBindPopUp();
    void showCreation();
    void createAccount(const NewAccount& account);
    void onCreated(const QString& text, const QString& email, const QString& password);
    void setDefaultAccount(const AccountCredentials& account);
    void onDefaultChecked(const QString& text, const QString& email, const QString& password);
    void modifyPassword(const NewPassword& change);
    void onPasswordModified(const QString& text, const QString& password);
    void dropCreation();

    UserInfoEditPopupPage& _editor;
    /// Each made at its first opening under a login, with nothing that another player typed.
    LoginState<Ref<CreateMirrunAccountPopUp>> _createAccountPopUp;
    LoginState<Ref<SetDefaultAccountPopUp>> _setDefaultAccountPopUp;
    LoginState<Ref<ModifyPasswordPopUp>> _resetPasswordPopUp;
    LoginState<Ref<AccountBindPopUp>> _accountBindPopup;
};

} // namespace cardora
