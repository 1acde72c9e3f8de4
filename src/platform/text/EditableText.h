#pragma once

#include <QString>

namespace cardora {

/// The text of an input field with its caret and selection. Edits never split a grapheme.
class EditableText {
public:
    static constexpr int UNLIMITED = 0;

    [[nodiscard]] const QString& text() const { return _text; }

    /// Puts the caret at the end. The limits hold for typing only.
    void setText(const QString& text);

    /// In UTF-16 units.
    void setMaxChars(int maxChars) { _maxChars = maxChars; }

    /// Only these characters can be typed; all can when it is empty.
    void setAllowedCharacters(const QString& characters) { _allowed = characters; }

    [[nodiscard]] bool isMultiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }

    [[nodiscard]] int length() const { return static_cast<int>(_text.size()); }
    [[nodiscard]] int caret() const { return _caret; }
    [[nodiscard]] int anchor() const { return _anchor; }
    [[nodiscard]] int selectionStart() const { return std::min(_caret, _anchor); }
    [[nodiscard]] int selectionEnd() const { return std::max(_caret, _anchor); }
    [[nodiscard]] QString selectedText() const;

    void select(int anchor, int caret);
    void moveCaret(int position, bool selecting);
    void moveLeft(bool selecting);
    void moveRight(bool selecting);

    /// Replaces the selection with as much of `typed` as the limits allow.
    void insert(const QString& typed);
    void eraseBackward();
    void eraseForward();

private:
    [[nodiscard]] QString acceptable(const QString& typed) const;

    QString _text;
    QString _allowed;
    int _maxChars = UNLIMITED;
    bool _multiline = false;
    int _caret = 0;
    int _anchor = 0;
};

} // namespace cardora
