#pragma once

#include "platform/widgets/Control.h"

#include <QSize>

#include <vector>

namespace cardora {

class Texture;

/// A picture that a screen shows as it arrives, and its size on the screen in pixels.
struct ShownPicture {
    Ref<Texture> picture;
    QSize size;
};

/// One page of the game, as large as the stage. It leaves by dispatching a transition event on itself.
class Screen : public Control {
public:
    /// The large pictures that it shows as it arrives, which are decoded beside the main thread while the
    /// screen before it still stands (`ScreenNavigator::decodeAhead`). They must be the very textures shown.
    [[nodiscard]] virtual std::vector<ShownPicture> picturesOnArrival() { return {}; }

    /// The hardware keys, while this is the active screen.
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    /// The navigator that made it has let go of it for good, after taking it off the stage if it was there:
    /// what it set going beyond itself ends.
    virtual void onLetGo() {}
};

} // namespace cardora
