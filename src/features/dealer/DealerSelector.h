#pragma once

#include "features/dealer/DealerRing.h"
#include "framework/task/LoginTime.h"
#include "platform/motion/Tween.h"

namespace cardora {

/// The carousel of dealers, which the player swipes, flings or steps. It always comes to rest with one
/// dealer, the chosen one, in the middle.
class DealerSelector : public DealerRing {
public:
    explicit DealerSelector(QSizeF size);

    /// The chosen dealer starts to leave the middle, and another has settled there.
    Signal<> changed;
    Signal<> completed;

    [[nodiscard]] std::optional<int> selectedDealer() const;
    /// Turns the ring at once, and tells nobody. For an unknown id it stays as it is.
    void setSelectedDealer(int id);

    /// Bring the left and the right neighbour to the middle, unless the ring is moving.
    void nextimage() { step(gridWidth()); }
    void previousimage() { step(-gridWidth()); }

private:
    void onTouch(const Touch& touch);
    void grab(double x);
    void follow(double x);
    void takeSample();
    void letGo(const Touch& touch);
    void tapAt(double x);

    void leaveCenter();
    void step(double distance);
    void fling();
    void settle();
    Tween& slide(double distance, Duration time);

    /// Set from a step or a fling until the ring has settled, even if a finger has stopped it meanwhile.
    bool _isBusy = false;
    Tween _movement;
    double _slidDistance = 0;

    double _fingerX = 0;
    double _sampledX = 0;
    /// How far the finger went in each of the latest intervals.
    std::deque<double> _samples;
    Timer _sampler;
};

} // namespace cardora
