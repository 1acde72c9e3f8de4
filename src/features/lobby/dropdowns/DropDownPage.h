#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

/// A page that drops from the main page's tool bar. It is a child of the screen, with no overlay.
class DropDownPage : public Control {
public:
    /// Fades the page in, or hides it when it is shown already.
    void showPopup();
    void hidePopup();

protected:
    /// In design pixels.
    DropDownPage(Sprite& screen, QSizeF size);

private:
    Sprite& _screen;
};

} // namespace cardora
