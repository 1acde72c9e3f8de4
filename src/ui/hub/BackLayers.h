#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <vector>

namespace cardora {

class DisplayObject;

/// What lies over a screen without being a modal pop-up and goes at the back key: a drop-down, the player's
/// details, a list slid in at a table. The one that came last closes first, and only that one.
class BackLayers : public Owner {
public:
    /// Once, when the layer is made: from then on it counts while it is on the stage. `close` belongs to the
    /// layer and dies with it.
    void add(DisplayObject& layer, const Callback<>& close);

    /// Closes the topmost layer that shows; false when none does.
    bool closeTop();

    /// Closes every layer that shows, the topmost first.
    void closeAll();

private:
    struct Entry {
        const DisplayObject* layer;
        Callback<> close;
        std::uint64_t shownAt = 0;
    };

    void forgetTheGone();

    std::vector<Entry> _entries;
    std::uint64_t _shows = 0;
};

} // namespace cardora
