#pragma once

#include "platform/core/Signal.h"

namespace cardora {

class Toggle;

/// Keeps at most one of its toggles selected. Meant to be a member of its user.
class ToggleGroup : public Owner {
public:
    static constexpr int NONE = -1;

    /// With a required selection the first toggle added is selected, and a tap never deselects.
    enum class Selection { Required, Optional };

    explicit ToggleGroup(Selection selection = Selection::Required);

    /// Gives the selected index. Raised for a change by code too.
    Signal<int> changed;

    void add(const Ref<Toggle>& toggle);

    [[nodiscard]] int count() const { return static_cast<int>(_toggles.size()); }
    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    [[nodiscard]] Ref<Toggle> selectedItem() const;

    /// An index out of range selects none.
    void setSelectedIndex(int index);
    void setSelectedIndexSilently(int index);

    /// Holds from the next choice on; it selects nothing by itself.
    void setSelection(Selection selection);

private:
    void onToggleChanged(int index, bool selected);

    Selection _selection;
    std::vector<Ref<Toggle>> _toggles;
    int _selectedIndex = NONE;
};

} // namespace cardora
