#pragma once

#include <QTranslator>

class QFileDialog;

namespace cardora {

/// The words of the desktop's picture picker in the game's language: the file dialog, its list's columns
/// and its menus speak as the game does instead of in English.
class PickerWords : public QTranslator {
public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int count) const override;

    [[nodiscard]] static QString title();
    [[nodiscard]] static QString picturesFilter();

    /// Makes the application speak them, once.
    static void install();
    /// Names the dialog's fields and buttons, which it labels itself, in the game's words.
    static void label(QFileDialog& dialog);
};

} // namespace cardora
