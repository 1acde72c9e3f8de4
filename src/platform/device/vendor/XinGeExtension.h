#pragma once

#include "platform/core/Signal.h"
#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the XinGe push extension, which other editions package in place of the general one:
/// it is absent unless told otherwise. Refusing, it never gets a token.
class XinGeExtension : public VendorExtension {
public:
    XinGeExtension() : VendorExtension(Mode::Absent) {}

    Signal<QString> gotPushToken;

    void enableDebug(bool enabled) { record("enableDebug", {enabled}); }
    void setTagFromMetaData(const QString& name) { record("setTagFromMetaData", {name}); }
    void registerPush();
    void onStart() { record("onStart"); }
    void onStop() { record("onStop"); }

    /// Empty until a registration has been answered.
    [[nodiscard]] const QString& getToken() const { return _token; }

private:
    void answerRegistration();

    QString _token;
};

} // namespace cardora
