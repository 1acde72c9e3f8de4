/*
 * Carries the opening and closing that the activity's pop-ups share. `show()` waits for the
 * pictures, then `popWindows()` puts the pop-up on the layer, starts the fade and calls
 * `onShown()`, where a derived class begins its own work. Leaving the table or the player's own
 * turn can close it from outside.
 */
#include "features/diamond/DiamondPopUp.h"

#include "domain/UIEventNames.h"
#include "features/diamond/DiamondPictures.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/popups/OwnTurnGiveWay.h"
#include "ui/popups/PopUpFade.h"

namespace cardora {

namespace {

constexpr double TITLE_GEM_GAP = 4;

} // namespace

DiamondPopUp::DiamondPopUp(QSizeF size, double fadeFrom, Duration fade)
    : _size(size), _fadeFrom(fadeFrom), _fade(fade) {
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                               {this, [this] {
                                    // The virtual is asked when the event arrives, not in the
                                    // constructor, where a derived class's answer would not yet be
                                    // used.
                                    if (isOpen() && closesOnPassiveLeave())
                                        hide();
                                }});
    giveWayToTheOwnTurn(*this, {this, [this] {
                                    if (isOpen())
                                        hide();
                                }});
}

void DiamondPopUp::show() {
    whenDiamondPicturesLoaded(refTo(this), {this, &DiamondPopUp::popWindows});
}

void DiamondPopUp::hide() {
    popUpManager().removePopUp(refTo(this));
}

void DiamondPopUp::popWindows() {
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false});
    PopUpFade{.from = _fadeFrom, .duration = _fade}.open(*this, layoutScale(_size));
    onShown();
}

void DiamondPopUp::addTitle(const char* title, double top, const char* titleLeft, const char* titleRight) {
    const auto image = add<Image>(title);
    image->setPosition(layoutCenter(0, layoutScale(_size.width()), image->width()), layoutScale(top));
    // The gems come as a pair: only the left one is tested, so a caller that gives it must give
    // the right one too.
    if (!titleLeft)
        return;
    // The gems are centred on the title's height: a title at y 10 and 40 high has its middle at
    // 30, and a gem 20 high then starts at 20.
    const double middle = image->y() + image->height() / 2;
    const auto left = add<Image>(titleLeft);
    left->setPosition(image->x() - left->width() - layoutScale(TITLE_GEM_GAP), middle - left->height() / 2);
    const auto right = add<Image>(titleRight);
    right->setPosition(image->x() + image->width() + layoutScale(TITLE_GEM_GAP),
                       middle - right->height() / 2);
}

} // namespace cardora
