#pragma once

#include "platform/display/KeyboardFocus.h"
#include "platform/text/EditableText.h"
#include "platform/text/TextFormat.h"
#include "platform/widgets/Skin.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class Label;
class SkinSlot;
class TextInputView;

/// A field that takes the keyboard and the system's input method. It draws with the device's fonts.
/// A single line is centred between the paddings; several lines wrap, start at the top and follow the caret.
class TextInput : public Widget, public KeyboardFocus {
public:
    explicit TextInput(const Skin& background = {}, const TextFormat& format = {});

    /// Raised for a change by code too.
    Signal<> changed;
    Signal<> focusIn;
    Signal<> focusOut;

    /// The return key, unless it starts a new line.
    Signal<> entered;

    [[nodiscard]] const QString& text() const { return _field.text(); }
    void setText(const QString& text);

    void setFormat(const TextFormat& format);
    void setBackground(const Skin& background);
    void setPadding(const Padding& padding);

    /// Shown while the field is empty.
    void setPrompt(const QString& prompt, const TextFormat& format);
    /// Whether the prompt also goes while the field has the focus, empty or not; it stays by default.
    void setPromptHiddenWhileFocused(bool hidden) { change(_promptHiddenWhileFocused, hidden); }

    void setDisplayAsPassword(bool masked);
    void setMultiline(bool multiline);

    /// What the soft keyboard's return key says. One that says "done" or "next" starts no new line.
    void setReturnKey(Qt::EnterKeyType label) { _returnKey = label; }
    /// Which soft keyboard comes up, such as numbers first; it limits nothing that is typed.
    void setKeyboardHints(Qt::InputMethodHints hints) { _keyboardHints = hints; }

    void setMaxChars(int maxChars) { _field.setMaxChars(maxChars); }
    void setAllowedCharacters(const QString& characters) { _field.setAllowedCharacters(characters); }
    void selectAll();

    [[nodiscard]] bool hasFocus() const { return _focused; }
    void setFocus();
    void clearFocus();

    /// A disabled field shows its text but takes no focus.
    void setEnabled(bool enabled) override;

    [[nodiscard]] QString shownText() const override;

    void keyPressed(const QKeyEvent& event) override;
    void inputMethodEvent(const QInputMethodEvent& event) override;
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusLost() override;

protected:
    void draw() override;
    void leaveStage() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    void onTouch(const Touch& touch);
    [[nodiscard]] Qt::EnterKeyType returnKey() const;
    bool handleShortcut(const QKeyEvent& event);
    bool handleCaretKey(const QKeyEvent& event);
    void handleTyping(const QKeyEvent& event);
    void commitComposition();
    void finishEdit(const QString& textBefore);
    [[nodiscard]] QString masked(const QString& text) const;

    EditableText _field;

    /// What the input method is still putting together, shown at the caret.
    QString _composition;
    TextFormat _format;
    Padding _padding;
    std::optional<Qt::EnterKeyType> _returnKey;
    Qt::InputMethodHints _keyboardHints = Qt::ImhNone;
    bool _masked = false;
    bool _focused = false;
    bool _promptHiddenWhileFocused = false;

    Ref<SkinSlot> _background;
    Ref<Label> _prompt;
    Ref<TextInputView> _view;
};

} // namespace cardora
