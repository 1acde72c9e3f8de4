#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

/// What the back key opens on the main page: three shortcuts to free chips, and the choice to stay or to
/// log out.
class LoginOutPopUp : public DefaultPopUp {
public:
    LoginOutPopUp();

    void show();

protected:
    void initialize() override;

private:
    /// Gives the top of the buttons.
    double addButtons();
    Ref<Label> addLine(const char* textId, const TextFormat& format);
    void addShortcuts(const QRectF& area);
    Ref<Button> addShortcut(const char* titleId, const Ref<DisplayObject>& icon, const Callback<>& action);

    void openWheel();
    void openTasks();
    void openActivities();
};

} // namespace cardora
