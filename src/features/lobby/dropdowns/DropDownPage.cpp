/*
 * Shows and hides a page by adding it to the screen and removing it, so having a parent is what
 * counts as shown. Login, the back layer and a second showPopup all end in hidePopup.
 */
#include "features/lobby/dropdowns/DropDownPage.h"

#include "domain/CommandEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "ui/hub/UIControl.h"

namespace cardora {

namespace {

constexpr auto FADE_IN = 0.4s;

} // namespace

DropDownPage::DropDownPage(Sprite& screen, QSizeF size) : _screen(screen) {
    setSize(layoutScale(size));
    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, &DropDownPage::hidePopup});
    UIControl::instance().addBackLayer(*this, {this, &DropDownPage::hidePopup});
}

void DropDownPage::showPopup() {
    if (parent())
        return hidePopup();
    setAlpha(0);
    _screen.addChild(refTo(this));
    tween(this, FADE_IN).alpha(1);
}

void DropDownPage::hidePopup() {
    // Ends a fade-in that is still running; showPopup sets alpha to 0 again, so a page hidden
    // halfway fades in properly next time.
    killTweensOf(this);
    removeFromParent();
}

} // namespace cardora
