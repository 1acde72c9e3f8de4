#include "platform/device/vendor/VendorExtension.h"

#include "platform/core/Timeout.h"

namespace cardora {

namespace {

constexpr auto ANSWER_DELAY = 100ms;

} // namespace

std::vector<Value::Array> VendorExtension::callsOf(const QString& function) const {
    std::vector<Value::Array> found;
    for (const auto& call : _calls) {
        if (call.function == function)
            found.push_back(call.arguments);
    }
    return found;
}

void VendorExtension::record(const QString& function, Value::Array arguments) {
    _calls.push_back({function, std::move(arguments)});
}

// Answers come 100 ms after the call and never within it, so callers can finish their own work
// first.
void VendorExtension::answerLater(const Callback<>& answer) {
    forTheRun::setTimeout(ANSWER_DELAY, answer);
}

} // namespace cardora
