#pragma once

#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the share service whose menu the Chinese edition shows in place of the social network's
/// feed.
class ShareExtension : public VendorExtension {
public:
    /// What the content's `site` says.
    static constexpr char SITE_NAME[] = "Share";

    void open(const QString& appKey, bool enablesStatistics) { record("open", {appKey, enablesStatistics}); }
    void showShareMenu(const Value& content) { record("showShareMenu", {content}); }
};

} // namespace cardora
