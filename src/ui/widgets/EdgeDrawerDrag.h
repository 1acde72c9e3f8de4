#pragma once

namespace cardora {

class DisplayObject;
class Touch;

/// How a drawer that slides out from the stage's right edge follows a finger. A touch that begins on the
/// stage's left half is not the drawer's. While the finger moves, the drawer follows it between shut and
/// open; at the release, a swipe towards the other state or a tap on the handle turns the drawer over, and
/// anything less leaves it as it was.
class EdgeDrawerDrag {
public:
    enum class Step {
        /// Nothing for the owner to do.
        None,
        /// A drag has begun: the owner stops the drawer's motion and shows what it holds.
        Began,
        Open,
        Close,
    };

    /// `openWidth` is how far the open drawer stands in from the stage's right edge, in screen pixels.
    EdgeDrawerDrag(double stageWidth, double openWidth) : _stageWidth(stageWidth), _openWidth(openWidth) {}

    /// Moves `drawer` with the drag and says what the owner should do.
    Step follow(DisplayObject& drawer, const Touch& touch, bool isOnHandle, bool isOpen);

private:
    double _stageWidth;
    double _openWidth;
    /// Where the finger began, the drawer's x then, and whether this touch is ignored.
    double _startX = 0;
    double _srcX = 0;
    bool _isIgnored = true;
};

} // namespace cardora
