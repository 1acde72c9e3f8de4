/*
 * Draws a chat history row whose height follows its wrapped text. Each draw restyles the same icon
 * and label for the line's type.
 */
#include "features/chat/ChatRecordItemRender.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr double ICON_GAP = 6;
}

QString captionOf(const ChatLine& line) {
    return line.senderName + " : " + line.message;
}

void ChatRecordItemRender::initialize() {
    _icon = add<Image>("icon_toptip_small_laba");
    _text = add<Label>();
}

void ChatRecordItemRender::draw() {
    const bool isLoudspeaker = data().type == ChatLine::Type::SMALL_LABA;
    const double indent = _icon->width() + layoutScale(ICON_GAP);
    const auto& styles = textStyles();
    styles.tryUseTextField(*_text,
                           isLoudspeaker ? styles.topTipSmallLabaTextFormat : styles.smallLightTextFormat);

    _icon->setVisible(isLoudspeaker);
    _text->setX(isLoudspeaker ? indent : 0);
    // Plain lines wrap at the same reduced width as loudspeaker lines. The floor of one indent
    // keeps the width positive in a row narrower than its icon.
    _text->wrapAt(std::max(actualWidth() - indent, indent));
    _text->setText(captionOf(data()));
    setMeasuredSize({actualWidth(), _text->height()});
}

} // namespace cardora
