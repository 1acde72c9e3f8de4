#pragma once

#include "framework/model/LoginState.h"
#include "platform/widgets/Control.h"

namespace cardora {

class ChatPop;
class Label;
struct ChatLine;

/// The bar at the table's lower left. It shows the latest line of chat, and opens the chat pop-up on its
/// phrases or on its emotes.
class ChatButtonPanel : public Control {
public:
    ChatButtonPanel();

    /// Closes the pop-up.
    void removeChildFromStage();

protected:
    void initialize() override;

private:
    void addLine(const QRectF& bar);
    [[nodiscard]] ChatPop& popUp();
    void startListening();
    void stopListening();

    void openPhrases();
    void openEmotes();
    void showTableLine();
    void showLoudspeakerLine(const Ref<ChatLine>& line);
    void setChatLog(const ChatLine& line);
    void clearChatLog();
    void onTableShown();

    Ref<DisplayObject> _loudspeakerPlate;
    Ref<Label> _hint;
    Ref<Label> _line;
    LoginState<Ref<ChatPop>> _popUp;
};

} // namespace cardora
