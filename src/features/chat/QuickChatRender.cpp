/*
 * Shows a phrase as a button filling its row and passes taps on to the owning list, so a listener
 * there hears every row without knowing the buttons.
 */
#include "features/chat/QuickChatRender.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ListBase.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
constexpr SlicedSkin UP{"chat-quick-chat-up", 16, 4};
constexpr SlicedSkin DOWN{"chat-quick-chat-down", 16, 4};
} // namespace

void QuickChatRender::initialize() {
    const auto& styles = textStyles();
    _button = add<Button>(UP, DOWN);
    styles.tryUseTextField(*_button, styles.roomQuickChatSelectedFmt, styles.roomQuickChatNormalFmt);
    _button->triggered.add({this, &QuickChatRender::choose});
}

void QuickChatRender::draw() {
    _button->setSize(actualSize());
    _button->setLabel(data());
}

void QuickChatRender::choose() {
    // The owner may be null, in which case the tap is dropped.
    if (ListBase* list = owner())
        list->dispatchEventWith(ITEM_SELECTED, data());
}

} // namespace cardora
