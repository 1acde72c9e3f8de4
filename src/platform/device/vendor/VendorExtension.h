#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Immortal.h"
#include "platform/core/Value.h"

namespace cardora {

/// The base of the stand-ins for the phone's native extensions. They contact nobody: they record their calls,
/// answer on a later frame, and can be told to refuse or to be absent.
class VendorExtension : public Owner {
public:
    enum class Mode { Working, Refusing, Absent };

    explicit VendorExtension(Mode mode = Mode::Working) : _mode(mode) {}

    void setMode(Mode mode) { _mode = mode; }
    [[nodiscard]] bool isPresent() const { return _mode != Mode::Absent; }

    /// The arguments of each call of that function so far.
    [[nodiscard]] std::vector<Value::Array> callsOf(const QString& function) const;

protected:
    [[nodiscard]] bool refuses() const { return _mode == Mode::Refusing; }
    void record(const QString& function, Value::Array arguments = {});
    static void answerLater(const Callback<>& answer);

private:
    struct Call {
        QString function;
        Value::Array arguments;
    };

    Mode _mode;
    std::vector<Call> _calls;
};

/// The one stand-in of its kind, present or not.
template <std::derived_from<VendorExtension> Extension>
[[nodiscard]] Extension& extension() {
    static Immortal<Extension> instance;
    return *instance;
}

/// How the game probes for an extension: null when this edition does not package it.
template <std::derived_from<VendorExtension> Extension>
[[nodiscard]] Extension* findExtension() {
    return extension<Extension>().isPresent() ? &extension<Extension>() : nullptr;
}

} // namespace cardora
