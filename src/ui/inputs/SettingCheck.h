#pragma once

#include "ui/inputs/CommonSettingCheck.h"

namespace cardora {

/// The usual check box for an option: a dark box with a large tick.
class SettingCheck : public CommonSettingCheck {
public:
    SettingCheck(const QString& labelText, const TextFormat& unselectedLabelTf,
                 const TextFormat& selectedLabelTf)
        : CommonSettingCheck(labelText, unselectedLabelTf, selectedLabelTf, "common-check-unselected",
                             "common-check-selected", TOUCH_AREA) {}

private:
    static constexpr QRectF TOUCH_AREA{0, -20, 156, 80};
};

} // namespace cardora
