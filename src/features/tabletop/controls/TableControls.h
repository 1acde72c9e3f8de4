#pragma once

#include "platform/core/Ref.h"

#include <QPointF>
#include <vector>

namespace cardora {

class DisplayObject;

/// The controls round the table's edges, which slide in when a table is entered and are gone when it is left.
class TableControls {
public:
    /// Whether a control keeps out of the tutorial's way.
    enum class InTutorial { Hidden, Shown };

    /// The control rests at `restY`, and waits at `hiddenY` off the screen.
    void add(const Ref<DisplayObject>& view, double restY, double hiddenY,
             InTutorial rule = InTutorial::Hidden);

    /// A view that does not slide, such as a pop-up, and only keeps out of the tutorial's way.
    void addHiddenInTutorial(const Ref<DisplayObject>& view);

    void showOperationButton() const;
    void hideOperationButton() const;
    void setTutorialRunning(bool isRunning) const;

private:
    struct Entry {
        Ref<DisplayObject> view;
        double restY;
        double hiddenY;
        InTutorial rule;
    };

    std::vector<Entry> _entries;
    std::vector<Ref<DisplayObject>> _hiddenInTutorial;
};

} // namespace cardora
