/*
 * Judges the entry when the focus leaves the field, and adds a placeholder and a result mark to
 * it. Gaining the focus hides the mark; losing it runs the check, whose result stays in one flag
 * that callers can also set. Setting the result or emptying the field invalidates the state, and
 * drawing then decides whether the placeholder shows.
 */
#include "ui/inputs/AccountTextInput.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <QRegularExpression>

namespace cardora {

namespace {
constexpr double HEIGHT = 52;
constexpr double FONT_SIZE = 32;
constexpr Padding TEXT_PADDING = paddingOf(12, 0);
constexpr double MARK_GAP = 20;
} // namespace

AccountTextInput::AccountTextInput(const Skin& textures, const QString& defaultText, double bgWidth,
                                   bool displayAsPassword, bool checkEmail)
    : TextInput(textures,
                textStyles().toTextFormat(textStyles().style(FONT_SIZE, TextStyleSource::LIGHT_TEXT_COLOR))),
      _defaultText(defaultText), _checkEmail(checkEmail),
      _placeholder(add<Label>(defaultText, textStyles().commonInputTipTextFormat)), _mark(add<Image>()) {
    setSize(bgWidth, layoutScale(HEIGHT));
    setPadding(layoutScale(TEXT_PADDING));
    setDisplayAsPassword(displayAsPassword);
    _mark->setVisible(false);
    focusIn.add({this, &AccountTextInput::beginEditing});
    focusOut.add({this, &AccountTextInput::check});
}

bool AccountTextInput::isEmailAddress(const QString& text) {
    // The whole entry must match: a host without a dot fails, and so does a plus sign before the
    // @.
    static const QRegularExpression ADDRESS(
        QRegularExpression::anchoredPattern(R"([\w-]+(\.[\w-]+)*@[\w-]+(\.[\w-]+)+)"));
    return ADDRESS.match(text).hasMatch();
}

void AccountTextInput::setInputCorrect(bool correct) {
    _inputCorrect = correct;
    _mark->setPicture(correct ? "verify-correct" : "verify-wrong");
    _mark->setVisible(true);
    invalidate(Invalid::State);
}

void AccountTextInput::reset() {
    setText({});
    showAsEmpty();
}

void AccountTextInput::beginEditing() {
    _mark->setVisible(false);
}

void AccountTextInput::check() {
    const QString entry = text().trimmed();
    // Blanks alone count as empty: the entry is not correct, yet it gets no mark and no tip.
    if (entry.isEmpty())
        return showAsEmpty();
    // Without the e-mail check an entry that is not blank passes, so a failure here can only mean
    // a wrong format.
    setInputCorrect(!_checkEmail || isEmailAddress(entry));
    if (!_inputCorrect)
        Utils::showTopTipById("LOGIN.WRONG_EMAIL_FORMAT");
}

void AccountTextInput::showAsEmpty() {
    _inputCorrect = false;
    _mark->setVisible(false);
    invalidate(Invalid::State);
}

void AccountTextInput::draw() {
    TextInput::draw();
    const QRectF field({}, actualSize());
    const QRectF inner = field - layoutScale(TEXT_PADDING);
    _placeholder->setVisible(!hasFocus() && !_inputCorrect && text().trimmed().isEmpty());
    _placeholder->setMaxWidth(inner.width());
    placeIn(*_placeholder, inner, Align::Start);
    // The rectangle is moved by the field's whole width and the gap, so the mark lies outside the
    // field's own size.
    placeIn(*_mark, field.translated(field.width() + layoutScale(MARK_GAP), 0), Align::Start);
}

} // namespace cardora
