#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AccountTextInput;
class SlicedSkin;

/// The frame and the controls that all forms of the login share. Measures are in design pixels, and whatever
/// is added is centred across the panel.
class LoginFormPopUp : public DefaultPopUp {
protected:
    enum class FieldKind { Email, Secret };
    enum class ButtonColor { Green, Blue, Grey };

    /// The bands are in design pixels. Without a title id the subclass makes its own title.
    LoginFormPopUp(QSizeF size, const char* titleId, double headerHeight = DEFAULT_HEADER_HEIGHT,
                   double bottomHeight = DEFAULT_BAND_HEIGHT);

    void initialize() override;

    Ref<AccountTextInput> addField(FieldKind kind, const char* promptId, double top, double width);
    Ref<Label> addParagraph(const QString& text, const TextFormat& format, double top, double width);
    Ref<Button> addButton(const char* textId, ButtonColor color, double top, double minWidth);

    /// Sets two buttons side by side, equally wide. Without a gap, the gap and the margins are equal.
    void pairButtons(Button& left, Button& right, std::optional<double> gap = {}) const;

    void placeCentered(DisplayObject& object, double top) const;

private:
    const char* _titleId;
};

} // namespace cardora
