#pragma once

#include "ui/inputs/CheckBox.h"

namespace cardora {

/// A check box with a large tick, on skins of the caller's choice.
class CommonSettingCheck : public CheckBox {
public:
    CommonSettingCheck(const QString& labelText, const TextFormat& unselectedLabelTf,
                       const TextFormat& selectedLabelTf, const Skin& defaultSkin, const Skin& downSkin,
                       const QRectF& touchArea = {-20, -20, 176, 80});
};

} // namespace cardora
