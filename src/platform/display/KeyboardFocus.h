#pragma once

#include <Qt>

class QInputMethodEvent;
class QKeyEvent;
class QVariant;

namespace cardora {

/// What a display object implements to receive the keyboard and the system's input method.
class KeyboardFocus {
public:
    virtual void keyPressed(const QKeyEvent& event) = 0;
    virtual void inputMethodEvent(const QInputMethodEvent& event) = 0;

    /// Rectangles are answered in stage coordinates.
    [[nodiscard]] virtual QVariant inputMethodQuery(Qt::InputMethodQuery query) const = 0;

    virtual void focusLost() = 0;

protected:
    ~KeyboardFocus() = default;
};

} // namespace cardora
