#pragma once

#include "framework/service/http/HttpCallbacks.h"
#include "platform/core/Value.h"

namespace cardora {

/// The bank's conversation with the main CGI: every act goes to "mobileBank", and a password travels only as
/// its digest.
namespace BankRequest {

/// MD5 twice over the password trimmed of white space at both ends, in lower-case hexadecimal.
[[nodiscard]] QString passwordDigest(const QString& password);

/// Posts one act with its fields and the current bank token; a callback left out is not called.
void post(const QString& act, Value::Object fields, const HttpResultCallback& reply = {},
          const HttpFailureCallback& failure = {});

/// The reply's `tag`, read as a number; none for a reply that is not an object.
[[nodiscard]] std::optional<double> tagOf(const Value& reply);

} // namespace BankRequest

} // namespace cardora
