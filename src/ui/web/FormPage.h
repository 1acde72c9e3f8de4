#pragma once

#include "platform/core/Value.h"

namespace cardora {

/// A page that posts the fields of an address's query, over `defaults`, to the address without its query as
/// soon as it is loaded. Names and values go as they stand in the address, without decoding.
[[nodiscard]] QString getProxyUrl(const QString& address, Value::Object defaults);

} // namespace cardora
