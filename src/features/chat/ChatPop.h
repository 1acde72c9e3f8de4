#pragma once

#include "platform/widgets/PopUp.h"

#include <vector>

namespace cardora {

class ChatInput;
class EmotePanel;
class Image;
class Label;
class ListBase;
struct ChatLine;
template <class Item>
class List;

/// The layer over the table in which the player reads the chat history and sends a phrase, a typed line or
/// an emote. The history slides in from above, and the operation panel from below.
class ChatPop : public PopUp {
public:
    ChatPop();

    void open();

protected:
    void initialize() override;

private:
    void addOperationPanel();
    void addPhraseList(const QRectF& area);
    void addInputRow(const QRectF& area);
    void addHistory();
    void addCloseButton();

    void slideIn();
    void onClosed();
    void showPhrases();
    void showEmotes();
    void setChatLog(const Ref<std::vector<ChatLine>>& history);

    Ref<Sprite> _operationPanel;
    Ref<ListBase> _phrases;
    Ref<EmotePanel> _emotes;
    Ref<Image> _arrow;
    Ref<ChatInput> _input;
    Ref<Sprite> _history;
    Ref<List<ChatLine>> _records;
    /// Stands in the empty history until the first line arrives.
    Ref<Label> _emptyHint;
};

} // namespace cardora
