#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

class ToggleButton;
struct PageTabGroupData;

/// A stack of tab rows under an optional heading. Choosing among the rows is the page frame's business.
class PageTabGroup : public Control {
public:
    /// `tabWidth` is in screen pixels.
    PageTabGroup(const PageTabGroupData& data, double tabWidth);

    [[nodiscard]] const std::vector<Ref<ToggleButton>>& checkV() const { return _checkV; }

private:
    /// Returns the row's height.
    double addRow(const QString& title, double top, double width);

    std::vector<Ref<ToggleButton>> _checkV;
};

} // namespace cardora
