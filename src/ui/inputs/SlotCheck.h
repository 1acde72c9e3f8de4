#pragma once

#include "ui/inputs/CheckBox.h"

namespace cardora {

/// A round check box, for choosing one of several.
class SlotCheck : public CheckBox {
public:
    SlotCheck(const QString& text, const TextFormat& defaultTextFormat, const TextFormat& selectedTextFormat);
};

} // namespace cardora
