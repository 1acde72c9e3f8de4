#pragma once

#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the service that attributes installs to campaigns.
class AttributionExtension : public VendorExtension {
public:
    /// False when the call is refused.
    [[nodiscard]] bool setDeveloperKey(const QString& key) {
        record("setDeveloperKey", {key});
        return !refuses();
    }

    /// Reports the install.
    void sendTracking() { record("sendTracking"); }
};

} // namespace cardora
