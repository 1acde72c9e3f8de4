#pragma once

#include "platform/core/Duration.h"
#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the phone's vibrator.
class VibrationExtension : public VendorExtension {
public:
    void vibrate(Duration time) { record("vibrate", {time.count()}); }
};

} // namespace cardora
