#pragma once

#include "platform/core/Duration.h"

#include <QPointF>

namespace cardora {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

/// One step of a finger's gesture. The gesture stays with its first target and bubbles up to the stage.
class Touch {
public:
    TouchPhase phase = TouchPhase::Began;

    /// The object that the finger came down on; alive to the end of the gesture.
    DisplayObject* target = nullptr;

    /// In stage coordinates.
    QPointF position;
    QPointF previousPosition;
    QPointF startPosition;

    Duration time{};
    Duration startTime{};

    /// 2 for the second tap of a double tap.
    int tapCount = 1;

    [[nodiscard]] bool began() const { return phase == TouchPhase::Began; }
    [[nodiscard]] bool moved() const { return phase == TouchPhase::Moved; }
    [[nodiscard]] bool ended() const { return phase == TouchPhase::Ended; }

    [[nodiscard]] QPointF positionIn(const DisplayObject& space) const;

    /// Keeps this step from the objects further up.
    void stopPropagation() const { _stopped = true; }
    [[nodiscard]] bool isStopped() const { return _stopped; }

    /// A scroller or slider claims the gesture once it drags, so that buttons and other scrollers let go.
    void claim(const DisplayObject& claimant) const { _claimant = &claimant; }
    [[nodiscard]] bool isClaimedByOtherThan(const DisplayObject& object) const {
        return _claimant && _claimant != &object;
    }

private:
    friend class TouchRouter;

    mutable bool _stopped = false;
    mutable const DisplayObject* _claimant = nullptr;
};

} // namespace cardora
