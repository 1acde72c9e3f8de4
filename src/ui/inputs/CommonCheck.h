#pragma once

#include "ui/inputs/CheckBox.h"

namespace cardora {

/// The small square check box.
class CommonCheck : public CheckBox {
public:
    CommonCheck(const QString& labelText, const TextFormat& unselectedLabelTf,
                const TextFormat& selectedLabelTf);
};

} // namespace cardora
