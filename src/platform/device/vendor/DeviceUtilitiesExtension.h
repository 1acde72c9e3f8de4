#pragma once

#include "platform/device/vendor/ExtensionContext.h"

namespace cardora {

/// Stands in for the device-utilities extension: it answers from the device's facts and presses a dialog's
/// first button. The desktop sends no text message, so a message is reported as not sent unless a test gives
/// the device a phone line. Refusing, it has no answers and presses the second button.
class DeviceUtilitiesExtension : public ExtensionContext {
public:
    void setSendsTexts(bool sends) { _sendsTexts = sends; }

protected:
    Value answer(const QString& function) override;

private:
    void reportLater(const QString& code, const QString& level);

    bool _sendsTexts = false;
};

} // namespace cardora
