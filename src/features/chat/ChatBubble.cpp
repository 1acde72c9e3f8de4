/*
 * Keeps a stretchable frame fitted round a label that wraps at a fixed width.
 */
#include "features/chat/ChatBubble.h"

#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr QRectF FRAME_CENTER{29, 25, 8, 5};
/// The bottom margin also holds the tail.
constexpr QMarginsF TEXT_MARGINS{8, 8, 8, 16};
constexpr int MOST_LINES = 2;
} // namespace

ChatBubble::ChatBubble(const QString& frame, const QString& text, double textWidth)
    : _background(add<NineSliceImage>(frame, FRAME_CENTER)), _label(add<Label>()) {
    setTouchable(false);
    textStyles().tryUseTextField(*_label, textStyles().roomChatBubbleTf);
    _label->setPosition(layoutScale(TEXT_MARGINS.left(), TEXT_MARGINS.top()));
    // Wrapping and the line limit are set before the first text, because showText measures the
    // label.
    _label->wrapAt(layoutScale(textWidth));
    _label->setMaxLines(MOST_LINES);
    showText(text);
}

void ChatBubble::setChatText(const QString& text) {
    if (text != _label->text())
        showText(text);
}

void ChatBubble::showText(const QString& text) {
    _label->setText(text);
    // At a scale of 1, a text of 100 by 20 gets a frame of 116 by 44: 8 + 8 across, 8 + 16 down.
    _background->setSize(_label->size().grownBy(layoutScale(TEXT_MARGINS)));
}

} // namespace cardora
