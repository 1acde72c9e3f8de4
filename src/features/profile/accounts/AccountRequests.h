#pragma once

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
    Ref<CreateMirrunAccountPopUp> _createAccountPopUp;
    Ref<SetDefaultAccountPopUp> _setDefaultAccountPopUp;
    Ref<ModifyPasswordPopUp> _resetPasswordPopUp;
    Ref<AccountBindPopUp> _accountBindPopup;
};

} // namespace cardora
