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

    /// Reports something that the player did, by the token that the campaign has given it.
    void trackEvent(const QString& token, const Value& parameters) {
        record("trackEvent", {token, parameters});
    }
};

} // namespace cardora
