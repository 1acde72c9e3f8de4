#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Label;

/// A framed pop-up of the penalty kick with a title between two balls and a word-wrapped text; it grows
/// when the text needs more room than its usual height gives.
class PenaltyKickPopUp : public DefaultPopUp {
public:
    static constexpr QSizeF SIZE{600, 340};
    static constexpr double GROWS_BEYOND = 420;

    /// Both texts already localized.
    PenaltyKickPopUp(QString title, QString content);

    [[nodiscard]] const Label& content() const { return *_content; }

protected:
    void initialize() override;

private:
    void addTitleGroup();
    void fitContent();

    QString _titleText;
    QString _contentText;
    Ref<Label> _content;
};

} // namespace cardora
