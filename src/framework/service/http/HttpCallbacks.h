#pragma once

#include "platform/core/Callback.h"
#include "platform/net/NetError.h"

#include <optional>

namespace cardora {

/// Gets the reply's text.
using HttpResultCallback = Callback<QString>;

/// What went wrong; nothing for a time-out or a cancel. Most handlers leave this parameter out.
using HttpFailure = std::optional<NetError>;

/// An error or time-out callback. A callback without arguments serves as one too.
class HttpFailureCallback : public Callback<HttpFailure> {
public:
    using Callback::Callback;
    HttpFailureCallback() = default;
    HttpFailureCallback(const Callback<>& plain) { AnyCallback::operator=(plain); }
};

} // namespace cardora
