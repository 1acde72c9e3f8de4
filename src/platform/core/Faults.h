#pragma once

#include <QString>

#include <exception>

/// Programming faults that play survives: a missing picture, sound or text, or an exception in a handler.
/// The game writes them to the error stream; in tests they fail the test.
namespace cardora::Faults {

using Handler = void (*)(const QString& fault);

/// Returns the handler that was set before.
Handler setHandler(Handler handler);

void report(const QString& fault);

/// Runs `action`, reporting an exception instead of letting it out. Returns whether it ran to its end.
template <class Action>
bool guard(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        report(QStringLiteral("uncaught exception: ") + QString::fromUtf8(error.what()));
        return false;
    }
}

} // namespace cardora::Faults
