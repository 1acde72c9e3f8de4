#pragma once

#include "platform/device/vendor/ExtensionContext.h"

namespace cardora {

/// Stands in for the second device extension, which knows the device's id and its Android id.
/// Refusing, it has no answers.
class DeviceIdsExtension : public ExtensionContext {
protected:
    Value answer(const QString& function) override;
};

} // namespace cardora
