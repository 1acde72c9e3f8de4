#pragma once

#include "platform/core/Signal.h"

namespace cardora {

/// Anything that is selected or not, and so can stand in a `ToggleGroup`.
class Toggle {
public:
    virtual ~Toggle() = default;

    /// Raised for a change by code too.
    Signal<bool> changed;

    [[nodiscard]] bool isSelected() const { return _selected; }
    void setSelected(bool selected);

    /// Changes the state without telling anyone, its group included.
    void setSelectedSilently(bool selected);

protected:
    /// What a tap does: flips the state, unless the group needs this one to stay selected.
    void toggle();

    virtual void showSelection() = 0;

private:
    friend class ToggleGroup;

    bool _selected = false;
    bool _required = false;
};

} // namespace cardora
