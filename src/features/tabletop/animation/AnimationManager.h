#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Ref.h"

namespace cardora {

class DisplayObject;
class Sprite;

/// The table's layer of short-lived effects, which their owners put in and take out again. It also holds the
/// light that points at the seat to act, and drops the player's win banner.
class AnimationManager {
public:
    static constexpr Duration LIGHT_TURN_DURATION = 500ms;

    static void initialize(Sprite& screen, int childIndex);

    /// Null is ignored, and an object that is already in the layer keeps its place.
    static void addChild(const Ref<DisplayObject>& child);
    static void addChildAt(const Ref<DisplayObject>& child, int index);
    static void removeChild(const Ref<DisplayObject>& child);
    [[nodiscard]] static Ref<DisplayObject> getChildByName(const QString& name);

    /// Puts an effect at the bottom of the layer, and disposes of it when its time is over.
    static void showFor(const Ref<DisplayObject>& effect, Duration lifetime);

    static void youWin();

    /// An id that names no seat is ignored.
    static void showTableLight(int seatId, Duration duration = LIGHT_TURN_DURATION);
    static void hideTableLight();

    /// Takes the win banner away.
    static void refresh();

    /// Shows the layer again, with what it holds.
    static void showContainer();
    /// Hides the layer. What it holds stays, but for what `showFor` put up, which ends with the table.
    static void cleanUp();
};

} // namespace cardora
