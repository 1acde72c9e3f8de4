#pragma once

#include "platform/core/Signal.h"
#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// An extension whose functions are called by name, and which tells of later outcomes in status events.
class ExtensionContext : public VendorExtension {
public:
    /// A code and its text, the level.
    Signal<QString, QString> status;

    /// An object that the caller hands over for the native side to fill.
    Value sharedData;

    /// Absent when the native side has no answer.
    Value call(const QString& function, const Value::Array& arguments = {}) {
        record(function, arguments);
        return answer(function);
    }

protected:
    virtual Value answer(const QString& function) = 0;
};

} // namespace cardora
