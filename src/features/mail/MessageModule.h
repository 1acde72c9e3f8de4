#pragma once

#include "domain/Lists.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

class MailPopUp;
class Xml;
struct MessageVO;

/// The player's mailbox: downloads the message templates, loads the player's messages and the dashboard's,
/// fills their texts in, keeps the badge of new mail, and reads, claims and deletes messages for the mailbox
/// window.
class MessageModule : public ModuleBase {
public:
    void initialize() override;

private:
    void onUserLoggedIn();

    void openMessagePopUp();
    void loadMessageTemplate();
    void loadUserMessageList();
    void loadDoshBoardMessageList();

    void onMessageTemplate(const Xml& templates);
    void onDashboardTemplate(const Xml& templates);
    void onUserMessages(const QString& reply);
    void onDashboardMessages(const QString& reply);
    void defaultErrorHandler();
    void onDashboardFailed();
    void markIfNew(const MessageVO& message);

    void readMailHandle(const Ref<MessageVO>& message);
    void getAttachHandle(const QString& id);
    void deleteMailHandle(const QString& id);
    void onRead(const QString& reply);
    void onClaimed(const QString& reply);
    void onDeleted(const QString& reply);

    void onMessageIKnow(const Ref<MessageVO>& message);
    void onSendDoll(const Ref<MessageVO>& message);
    void onMessageDelete(const Ref<MessageVO>& message);

    /// The login's end drops the loads without an answer, and all of these with them.
    LoginState<Ref<MailPopUp>> _popUp;
    LoginState<bool> _loading;
    LoginState<bool> _doshBoradLoading;
    LoginState<int> _unreadMessageNum;
};

} // namespace cardora
