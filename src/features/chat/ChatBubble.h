#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class NineSliceImage;

/// A speech bubble of at most two lines, for the players' chat and for the dealer.
class ChatBubble : public Sprite {
public:
    /// The frames, by the side on which the tail points at the speaker.
    static constexpr char LEFT_FRAME[] = "chat-left-message-bubble";
    static constexpr char RIGHT_FRAME[] = "chat-right-message-bubble";

    /// The text's width is in design pixels.
    ChatBubble(const QString& frame, const QString& text, double textWidth = 136);

    void setChatText(const QString& text);

private:
    void showText(const QString& text);

    Ref<NineSliceImage> _background;
    Ref<Label> _label;
};

} // namespace cardora
