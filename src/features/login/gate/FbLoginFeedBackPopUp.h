#pragma once

#include "features/login/gate/GatePopUp.h"
#include "platform/widgets/List.h"

namespace cardora {

class TextInput;
struct FeedbackVO;

/// For a player who has lost both password and answer: writes to the staff and shows their replies.
class FbLoginFeedBackPopUp : public GatePopUp {
public:
    FbLoginFeedBackPopUp();

protected:
    void initialize() override;

private:
    void addMessageBox();
    void addSendButton();
    void addHistory();

    void onEnter();
    void send();
    void loadHistory();
    void onHistory(const QString& text);
    void showEmptyHint() const;

    Ref<TextInput> _messageBox;
    Ref<List<Ref<FeedbackVO>>> _history;
};

} // namespace cardora
