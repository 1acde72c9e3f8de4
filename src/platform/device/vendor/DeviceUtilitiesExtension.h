#pragma once

#include "platform/device/vendor/ExtensionContext.h"

namespace cardora {

/// Stands in for the device-utilities extension: it answers from the device's facts, presses a dialog's first
/// button and reports a message as sent. Refusing, it has no answers, presses the second and sends nothing.
class DeviceUtilitiesExtension : public ExtensionContext {
protected:
    Value answer(const QString& function) override;

private:
    void reportLater(const QString& code, const QString& level);
};

} // namespace cardora
