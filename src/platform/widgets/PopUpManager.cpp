/*
 * Keeps one entry for each open pop-up, from the lowest to the topmost, and hangs it on the stage,
 * over an overlay of its own if it is modal. Closing has a single path: whatever takes the pop-up
 * off the stage sets off its removedFromStage signal, and forget then drops the entry and the
 * overlay. So removePopUp only takes the pop-up off its parent and leaves the list alone. Handlers
 * can open or close pop-ups in the middle of these methods, which is why some of them check again
 * or work on a copy.
 */
#include "platform/widgets/PopUpManager.h"

#include "platform/core/Immortal.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/PopUp.h"

#include <algorithm>
#include <ranges>

namespace cardora {

namespace {

// The manager hears of a removal before the pop-up's own handlers, which may open it again.
constexpr int BEFORE_OTHERS = 1000;

Ref<DisplayObject> invisibleOverlay() {
    auto quad = make<Quad>(1, 1);
    quad->setAlpha(0);
    return quad;
}

} // namespace

/// One showing of a pop-up; it owns the manager's listeners on that pop-up.
struct PopUpManager::Entry : Owner {
    Ref<PopUp> popUp;
    Ref<DisplayObject> overlay;
};

PopUpManager& popUpManager() {
    static Immortal<PopUpManager> manager;
    return *manager;
}

PopUpManager::PopUpManager() : _overlayFactory(invisibleOverlay) {}

PopUpManager::~PopUpManager() = default;

void PopUpManager::addPopUp(const Ref<PopUp>& popUp, const PopUpOptions& options) {
    if (isPopUp(*popUp))
        return;
    // This comes before the entry and its listener exist, so that leaving a former parent is not
    // taken for a closing.
    popUp->removeFromParent();

    const auto entry = _entries.emplace_back(make<Entry>());
    entry->popUp = popUp;
    if (options.modal)
        entry->overlay = addOverlay(options.overlay ? options.overlay : _overlayFactory);

    // The callbacks hold a bare pointer, as a Ref kept in the pop-up's own signals would make it
    // own itself. The entry keeps the pop-up alive for as long as they are connected.
    PopUp* const shown = popUp.get();
    popUp->removedFromStage.add({entry.get(), [this, shown] { forget(shown); }}, BEFORE_OTHERS);
    stage().addChild(entry->popUp);
    // Handlers that ran as it was added may have closed it already; the local entry still keeps it
    // alive here.
    if (options.centered && isPopUp(*shown)) {
        centerPopUp(*shown);
        shown->resized.add({entry.get(), [this, shown] { centerPopUp(*shown); }});
    }
    changed.emit();
}

Ref<DisplayObject> PopUpManager::addOverlay(const OverlayFactory& factory) const {
    auto overlay = factory();
    overlay->setSize(stage().size());
    stage().addChild(overlay);
    return overlay;
}

void PopUpManager::removePopUp(const Ref<PopUp>& popUp) {
    if (popUp && isPopUp(*popUp))
        popUp->removeFromParent();
}

void PopUpManager::removeAllPopUps() {
    // Each removal erases from _entries, so the loop needs a copy. One that a handler has closed
    // meanwhile is skipped by removePopUp, and a new one opened meanwhile stays.
    const auto open = popUps();
    for (const auto& popUp : open | std::views::reverse)
        removePopUp(popUp);
}

// Runs from the listener that addPopUp connects, so the entry is taken to exist.
void PopUpManager::forget(const PopUp* popUp) {
    const auto found =
        std::ranges::find_if(_entries, [&](const auto& entry) { return entry->popUp.get() == popUp; });
    // This Ref keeps the entry, and with it the pop-up and the overlay, past the erase. The entry
    // goes first, so that isPopUp is already false for whoever hears of the change.
    const auto entry = *found;
    _entries.erase(found);
    entry->dropCallbacks();
    stage().removeChild(entry->overlay);
    changed.emit();
}

void PopUpManager::centerPopUp(PopUp& popUp) const {
    // The size must be up to date before it is centred. The position is then rounded to whole
    // pixels: 249.5 becomes 250.
    popUp.validate();
    popUp.centerAt(stage().localBounds().center());
    popUp.setPosition(popUp.position().toPoint());
}

bool PopUpManager::isPopUp(const PopUp& popUp) const {
    return std::ranges::any_of(_entries, [&](const auto& entry) { return entry->popUp.get() == &popUp; });
}

std::vector<Ref<PopUp>> PopUpManager::popUps() const {
    std::vector<Ref<PopUp>> open;
    for (const auto& entry : _entries)
        open.push_back(entry->popUp);
    return open;
}

std::optional<PopUpManager::Modal> PopUpManager::topModal() const {
    // Pop-ups without an overlay are passed over, even when they lie above the modal one.
    for (const auto& entry : _entries | std::views::reverse) {
        if (entry->overlay)
            return Modal{entry->popUp, entry->overlay};
    }
    return std::nullopt;
}

Ref<PopUp> PopUpManager::topPopUp() const {
    return _entries.empty() ? nullptr : _entries.back()->popUp;
}

} // namespace cardora
