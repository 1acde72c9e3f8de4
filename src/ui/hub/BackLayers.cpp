#include "ui/hub/BackLayers.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace cardora {

void BackLayers::add(DisplayObject& layer, const Callback<>& close) {
    forgetTheGone();
    _entries.push_back({&layer, close});
    layer.addedToStage.add({&layer, [this, &layer] {
                                for (Entry& entry : _entries) {
                                    if (entry.layer == &layer)
                                        entry.shownAt = ++_shows;
                                }
                            }});
}

bool BackLayers::closeTop() {
    forgetTheGone();
    const Entry* top = nullptr;
    for (const Entry& entry : _entries) {
        if (entry.layer->isOnStage() && (!top || entry.shownAt > top->shownAt))
            top = &entry;
    }
    if (!top)
        return false;
    // The layer may leave the list while it closes.
    const Callback<> close = top->close;
    close();
    return true;
}

void BackLayers::closeAll() {
    for (std::size_t left = _entries.size(); left > 0 && closeTop(); --left) {
    }
}

// A layer's callback dies with it, and so tells that the layer is gone.
void BackLayers::forgetTheGone() {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.close; });
}

} // namespace cardora
