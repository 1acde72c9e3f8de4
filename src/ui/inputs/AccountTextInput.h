#pragma once

#include "platform/widgets/TextInput.h"

namespace cardora {

class Image;

/// The one-line field of the account, password and code forms. It checks itself on losing the focus, and
/// shows the result as a mark beside its right edge.
class AccountTextInput : public TextInput {
public:
    /// `defaultText` is the placeholder, and `bgWidth` is in screen pixels.
    AccountTextInput(const Skin& textures, const QString& defaultText, double bgWidth,
                     bool displayAsPassword = false, bool checkEmail = false);

    [[nodiscard]] const QString& defaultText() const { return _defaultText; }

    /// The result of the last check; typing alone does not change it. Setting it shows its mark.
    [[nodiscard]] bool inputCorrect() const { return _inputCorrect; }
    void setInputCorrect(bool correct);

    /// Empties the field and takes its mark away.
    void reset();

    [[nodiscard]] static bool isEmailAddress(const QString& text);

protected:
    void draw() override;

private:
    void beginEditing();
    void check();
    void showAsEmpty();

    QString _defaultText;
    bool _checkEmail;
    bool _inputCorrect = false;
    Ref<Label> _placeholder;
    Ref<Image> _mark;
};

} // namespace cardora
