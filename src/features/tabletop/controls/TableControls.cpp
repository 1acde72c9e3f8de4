/*
 * Moves a set of controls between a resting and a hidden height: showing slides them, hiding is
 * immediate. The tutorial changes only visibility, so a control hidden for it still takes its
 * place.
 */
#include "features/tabletop/controls/TableControls.h"

#include "platform/display/DisplayObject.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr auto SLIDE_IN = 1s;

} // namespace

void TableControls::add(const Ref<DisplayObject>& view, double restY, double hiddenY, InTutorial rule) {
    view->setY(hiddenY);
    _entries.push_back({view, restY, hiddenY, rule});
}

void TableControls::addHiddenInTutorial(const Ref<DisplayObject>& view) {
    _hiddenInTutorial.push_back(view);
}

void TableControls::showOperationButton() const {
    for (const Entry& entry : _entries)
        tween(entry.view, SLIDE_IN).y(entry.restY);
}

void TableControls::hideOperationButton() const {
    for (const Entry& entry : _entries) {
        // A slide still running would otherwise carry the control back towards `restY` after it
        // has been put away.
        killTweensOf(entry.view);
        entry.view->setY(entry.hiddenY);
    }
}

void TableControls::setTutorialRunning(bool isRunning) const {
    for (const Entry& entry : _entries) {
        if (entry.rule == InTutorial::Hidden)
            entry.view->setVisible(!isRunning);
    }
    for (const Ref<DisplayObject>& view : _hiddenInTutorial)
        view->setVisible(!isRunning);
}

} // namespace cardora
