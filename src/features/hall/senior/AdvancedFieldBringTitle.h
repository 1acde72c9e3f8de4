#pragma once

#include "features/hall/data/HallRecords.h"
#include "platform/widgets/Control.h"

namespace cardora {

class Label;

/// The line above a group of senior tables, with their buy-in range and blinds.
class AdvancedFieldBringTitle : public Control {
public:
    AdvancedFieldBringTitle();

    /// Costs nothing for the stakes that it shows already.
    void setData(const Stakes& stakes);

private:
    std::optional<Stakes> _stakes;
    Ref<Label> _label;
};

} // namespace cardora
