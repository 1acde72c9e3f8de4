#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class ChatWayChoice;
class Image;
class TextInput;

/// The chat pop-up's top row: a field, a send button, and a selector whose panel chooses between table chat
/// and the two loudspeakers.
class ChatInput : public Sprite {
public:
    explicit ChatInput(double width);

    /// Whether the phrase list is the pop-up's active tab; only then does the selector open the mode panel.
    void setSelectedChat(bool selected) { _selectedChat = selected; }
    void hideCheckPanel();

private:
    void addSelector();
    void addField(const QRectF& area);
    void addModePanel();
    void addChoice(const Ref<ChatWayChoice>& choice, double top);

    void onSelector();
    void choose(const ChatWayChoice& choice);
    void setMode(const ChatWayChoice& choice);

    void beginEditing();
    void endEditing();
    void onClosed();
    void send();

    bool _selectedChat = false;
    const ChatWayChoice* _mode = nullptr;
    Ref<Image> _modeIcon;
    Ref<Sprite> _modePanel;
    Ref<TextInput> _field;
};

} // namespace cardora
