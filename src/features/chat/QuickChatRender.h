#pragma once

#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Button;

/// One quick phrase in the chat pop-up's list. A tap raises `ITEM_SELECTED` on that list.
class QuickChatRender : public ItemRenderer<QString> {
public:
    static constexpr Event<QString> ITEM_SELECTED{"ITEM_SELECTED"};

protected:
    void initialize() override;
    void draw() override;

private:
    void choose();

    Ref<Button> _button;
};

} // namespace cardora
