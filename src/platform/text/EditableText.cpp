/*
 * Edits a text through two positions, the anchor and the caret, with the selection between them.
 * Both are set in `select`, which clamps them to the text. Typing and erasing all end in `insert`,
 * which replaces the selection; erasing without one first selects the neighbouring grapheme.
 */
#include "platform/text/EditableText.h"

#include "platform/text/Graphemes.h"
#include "platform/text/StyledText.h"

namespace cardora {

void EditableText::setText(const QString& text) {
    _text = StyledText::tidy(text);
    moveCaret(length(), false);
}

QString EditableText::selectedText() const {
    return _text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void EditableText::select(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, length());
    _caret = std::clamp(caret, 0, length());
}

void EditableText::moveCaret(int position, bool selecting) {
    select(selecting ? _anchor : position, position);
}

void EditableText::moveLeft(bool selecting) {
    // Without `selecting`, an open selection closes at its edge: from 2 to 5, left goes to 2.
    moveCaret(_anchor == _caret || selecting ? Graphemes::before(_text, _caret) : selectionStart(),
              selecting);
}

void EditableText::moveRight(bool selecting) {
    moveCaret(_anchor == _caret || selecting ? Graphemes::after(_text, _caret) : selectionEnd(), selecting);
}

void EditableText::insert(const QString& typed) {
    const QString tail = _text.mid(selectionEnd());
    QString head = StyledText::tidy(_text.left(selectionStart()) + acceptable(typed));
    // With a limit of 10 and 3 characters behind the selection, the head may hold 7. It is never
    // cut below the selection's start, so text set beyond the limit survives typing.
    if (_maxChars != UNLIMITED)
        head = Graphemes::left(head, std::max(_maxChars - static_cast<int>(tail.size()), selectionStart()));
    _text = head + tail;
    moveCaret(static_cast<int>(head.size()), false);
}

void EditableText::eraseBackward() {
    if (_anchor == _caret)
        moveLeft(true);
    insert({});
}

void EditableText::eraseForward() {
    if (_anchor == _caret)
        moveRight(true);
    insert({});
}

QString EditableText::acceptable(const QString& typed) const {
    QString text = StyledText::tidy(typed);
    // Comes before the filter, so a pasted line break becomes a space, which must then be among
    // the allowed characters itself.
    if (!_multiline)
        text.replace('\n', ' ');
    return text.removeIf([this](QChar character) {
        const bool isControl = character.category() == QChar::Other_Control && character != '\n';
        return isControl || (!_allowed.isEmpty() && !_allowed.contains(character));
    });
}

} // namespace cardora
