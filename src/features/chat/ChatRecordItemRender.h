#pragma once

#include "domain/room/ChatLine.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Image;
class Label;

/// A line as the player reads it: who said it, and what.
[[nodiscard]] QString captionOf(const ChatLine& line);

/// One row of the chat history, as high as its text. A loudspeaker's line has an icon and a colour of its
/// own.
class ChatRecordItemRender : public ItemRenderer<ChatLine> {
protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Image> _icon;
    Ref<Label> _text;
};

} // namespace cardora
