#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Quad;
class StyledText;
class SystemTextLayout;
class TextImage;

/// The inside of a `TextInput`: its text, selection and blinking caret, shifted to keep the caret in view.
class TextInputView : public Sprite {
public:
    TextInputView();

    /// Shows the text from its start, without a caret.
    void show(const StyledText& content, QSizeF size, bool multiline);

    /// Adds the caret, and the selection between it and `anchor`.
    void showCaret(int anchor, int caret);

    [[nodiscard]] int positionAt(QPointF local) const;

    /// The position that many lines below the caret.
    [[nodiscard]] int positionLinesAway(int lines) const;
    [[nodiscard]] QRectF caretOnStage() const;

private:
    void blink();
    void scrollToCaret();

    Ref<const SystemTextLayout> _layout;
    QSizeF _size;

    /// The width that lines are aligned in: the view's, or that of a longer single line.
    double _lineWidth = 0;
    QPointF _restingOrigin;
    QPointF _scroll;

    Ref<Sprite> _sheet;
    Ref<Sprite> _selection;
    Ref<TextImage> _text;
    Ref<Quad> _caret;
    forTheRun::Timer _blinkTimer;
};

} // namespace cardora
