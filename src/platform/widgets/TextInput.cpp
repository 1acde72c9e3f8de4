/*
 * Edits a text by keys, input method and touch, and draws it with its caret and prompt. `_field`
 * holds the committed text with caret and anchor, while letters still being composed stay in
 * `_composition` and are merged in only for display. An edit notes the text beforehand and hands
 * it to `finishEdit`, which asks for a redraw, updates the input method and raises `changed` if
 * the text differs. Keys, presses and the loss of focus commit the composition first.
 */
#include "platform/widgets/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/text/SystemTextLayout.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkinSlot.h"
#include "platform/widgets/TextInputView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace cardora {

namespace {
constexpr QChar MASK = u'•';
}

TextInput::TextInput(const Skin& background, const TextFormat& format)
    : _format(format), _background(add<SkinSlot>()), _prompt(add<Label>()), _view(add<TextInputView>()) {
    _background->show(background);
    touched.add({this, &TextInput::onTouch});
}

void TextInput::setText(const QString& text) {
    const QString before = this->text();
    // Dropped rather than committed, since it belonged to the text that is being replaced.
    _composition.clear();
    _field.setText(text);
    finishEdit(before);
}

void TextInput::setFormat(const TextFormat& format) {
    change(_format, format);
}

void TextInput::setBackground(const Skin& background) {
    _background->show(background);
    invalidate(Invalid::Styles);
}

void TextInput::setPadding(const Padding& padding) {
    change(_padding, padding);
}

void TextInput::setPrompt(const QString& prompt, const TextFormat& format) {
    _prompt->setText(prompt);
    _prompt->setFormat(format);
}

void TextInput::setDisplayAsPassword(bool masked) {
    change(_masked, masked);
}

void TextInput::setMultiline(bool multiline) {
    _field.setMultiline(multiline);
    invalidate(Invalid::Styles);
}

void TextInput::selectAll() {
    _field.select(0, _field.length());
    invalidate(Invalid::Selected);
}

void TextInput::setFocus() {
    if (_focused || !isEnabled() || !isOnStage())
        return;
    // Set before the stage is called, so that a nested call returns at the check above.
    change(_focused, true, Invalid::State);
    stage().setFocus(refTo(this));
    // The focus can be gone again by the time the stage returns; `focusIn` is then left out.
    if (_focused)
        focusIn.emit();
}

void TextInput::clearFocus() {
    // `_focused` is not touched here; `focusLost` resets it.
    if (_focused)
        stage().setFocus(nullptr);
}

void TextInput::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled)
        clearFocus();
}

QString TextInput::shownText() const {
    // Merged before masking, so that composed letters are hidden too.
    return masked(QString(text()).insert(_field.caret(), _composition));
}

void TextInput::keyPressed(const QKeyEvent& event) {
    // Comes before the text is noted, as the commit raises its own `changed`, which would
    // otherwise be raised twice.
    commitComposition();
    const QString before = text();
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The label decides, not the number of lines: a multiline field labelled "done" raises
    // `entered` and gets no line break.
    if (isReturn && returnKey() != Qt::EnterKeyReturn)
        return entered.emit();
    // On a keyboard the tab key leads on as well, where the return key would.
    if (event.key() == Qt::Key_Tab && returnKey() == Qt::EnterKeyNext)
        return entered.emit();
    if (isReturn)
        _field.insert("\n");
    else if (!handleShortcut(event) && !handleCaretKey(event))
        handleTyping(event);
    finishEdit(before);
}

Qt::EnterKeyType TextInput::returnKey() const {
    return _returnKey.value_or(_field.isMultiline() ? Qt::EnterKeyReturn : Qt::EnterKeyDone);
}

// Copying or cutting a masked text or an empty selection leaves the clipboard alone and counts as
// not handled.
bool TextInput::handleShortcut(const QKeyEvent& event) {
    const bool cuts = event.matches(QKeySequence::Cut);
    if (event.matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event.matches(QKeySequence::Paste)) {
        _field.insert(QGuiApplication::clipboard()->text());
    } else if ((cuts || event.matches(QKeySequence::Copy)) && !_masked && !_field.selectedText().isEmpty()) {
        QGuiApplication::clipboard()->setText(_field.selectedText());
        if (cuts)
            _field.insert({});
    } else {
        return false;
    }
    return true;
}

bool TextInput::handleCaretKey(const QKeyEvent& event) {
    const bool selecting = event.modifiers().testFlag(Qt::ShiftModifier);
    // Up and down depend on the lines in the view, so pending changes are laid out first.
    validate();
    switch (event.key()) {
    case Qt::Key_Left: _field.moveLeft(selecting); break;
    case Qt::Key_Right: _field.moveRight(selecting); break;
    case Qt::Key_Up: _field.moveCaret(_view->positionLinesAway(-1), selecting); break;
    case Qt::Key_Down: _field.moveCaret(_view->positionLinesAway(1), selecting); break;
    case Qt::Key_Home: _field.moveCaret(0, selecting); break;
    case Qt::Key_End: _field.moveCaret(_field.length(), selecting); break;
    default: return false;
    }
    return true;
}

void TextInput::handleTyping(const QKeyEvent& event) {
    // Keys such as Escape carry a control character as their text, which must not get into the
    // field.
    const QString typed = event.text();
    if (event.key() == Qt::Key_Backspace)
        _field.eraseBackward();
    else if (event.key() == Qt::Key_Delete)
        _field.eraseForward();
    else if (!typed.isEmpty() && typed.front().category() != QChar::Other_Control)
        _field.insert(typed);
}

// Vietnamese input methods put an accent on by replacing letters that they committed before.
void TextInput::inputMethodEvent(const QInputMethodEvent& event) {
    const QString before = text();
    if (event.replacementLength() > 0) {
        // The start counts from the caret: with the caret at 5, start -2 and length 2 select 3 to
        // 5, which the insertion then replaces.
        const int start = _field.caret() + event.replacementStart();
        _field.select(start, start + event.replacementLength());
    }
    // An event without content must not insert, as even an empty string would remove the
    // selection.
    if (event.replacementLength() > 0 || !event.commitString().isEmpty() || !event.preeditString().isEmpty())
        _field.insert(event.commitString());
    _composition = event.preeditString();
    finishEdit(before);
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const {
    constexpr auto SECRET = Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints:
        return ((_masked ? SECRET : Qt::ImhNone) | (_field.isMultiline() ? Qt::ImhMultiLine : Qt::ImhNone) |
                _keyboardHints)
            .toInt();
    case Qt::ImEnterKeyType: return returnKey();
    case Qt::ImCursorRectangle: return _view->caretOnStage();
    case Qt::ImSurroundingText: return masked(text());
    case Qt::ImCurrentSelection: return masked(_field.selectedText());
    case Qt::ImCursorPosition: return _field.caret();
    case Qt::ImAnchorPosition: return _field.anchor();
    default: return {};
    }
}

void TextInput::focusLost() {
    // Reset before the commit, so that `finishEdit` no longer updates the input method for this
    // field.
    change(_focused, false, Invalid::State);
    commitComposition();
    focusOut.emit();
}

void TextInput::draw() {
    const QString shown = shownText();
    const int caret = _field.caret();
    const int composed = static_cast<int>(_composition.size());
    TextFormat underlined = _format;
    underlined.underline = true;
    // Cut around the composition: "abcd" with the caret at 2 and "xy" composed is shown as
    // "abxycd", in the parts "ab", underlined "xy" and "cd".
    StyledText content(_format, shown.left(caret));
    content.append(shown.mid(caret, composed), underlined);
    content.append(shown.mid(caret + composed), _format);

    // Measured without any text, so that the field does not grow while someone types.
    const QSizeF oneLine =
        SystemTextLayout(StyledText(_format), TextLayout::NO_WRAP).size().grownBy(_padding);
    setMeasuredSize(_background->skin().naturalSize().expandedTo(oneLine));
    const QRectF area({}, actualSize());
    const QRectF inner = area - _padding;
    _background->skin().stretchOver(area);

    _view->setPosition(inner.topLeft());
    _view->show(content, inner.size(), _field.isMultiline());
    // Both ends move past the composition: a caret at 2 with two composed letters is shown at 4.
    if (_focused)
        _view->showCaret(_field.anchor() + composed, caret + composed);

    _prompt->setVisible(shown.isEmpty() && !(_focused && _promptHiddenWhileFocused));
    _prompt->setPosition(inner.topLeft());
    _prompt->setSize(inner.size());
    _prompt->setWordWrap(_field.isMultiline());
    _prompt->setVerticalAlign(_field.isMultiline() ? Align::Start : Align::Center);
}

void TextInput::leaveStage() {
    clearFocus();
}

// A press on the padding or the background focuses the field as well as one on its text.
DisplayObject* TextInput::hitTestContent(QPointF local) {
    return DisplayObject::hitTestContent(local);
}

void TextInput::onTouch(const Touch& touch) {
    if (touch.began()) {
        commitComposition();
        setFocus();
    }
    // Also ends here when `setFocus` was refused, as in a disabled field.
    if (!_focused || touch.ended() || touch.isClaimedByOtherThan(*this))
        return;
    if (touch.tapCount > 1)
        return selectAll();
    const int position = _view->positionAt(touch.positionIn(*_view));
    // A finger that has moved selects from the anchor onwards; a still one just places the caret.
    _field.moveCaret(position, touch.moved());
    invalidate(Invalid::Selected);
}

void TextInput::commitComposition() {
    if (_composition.isEmpty())
        return;
    const QString before = text();
    // Emptied before the insertion, so that a listener of `changed` that gets back here finds
    // nothing to commit again.
    _field.insert(std::exchange(_composition, {}));
    // The input method must let go of letters that are now part of the text.
    QGuiApplication::inputMethod()->reset();
    finishEdit(before);
}

void TextInput::finishEdit(const QString& textBefore) {
    invalidate(Invalid::Data);
    if (_focused)
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    if (text() != textBefore)
        changed.emit();
}

QString TextInput::masked(const QString& text) const {
    // One mark for each QChar keeps the length, so caret and anchor positions fit the masked text
    // as well.
    return _masked ? QString(text.size(), MASK) : text;
}

} // namespace cardora
