/*
 * Builds a logger's bracketed prefix from a class name, given as text or read from type
 * information.
 */
#include "framework/support/Logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace cardora {
namespace {

// The colon goes first: "cardora::TaskExecutor" gives "TaskExecutor", and "game.Hand" gives
// "Hand".
QString shortName(const QString& name) {
    if (const auto colon = name.lastIndexOf(':'); colon >= 0)
        return name.mid(colon + 1);
    if (const auto point = name.lastIndexOf('.'); point >= 0)
        return name.mid(point + 1);
    return name;
}

} // namespace

Logger::Logger(const QString& className)
    : _prefix('[' + (className.isEmpty() ? QStringLiteral("UnknowClass") : shortName(className)) + ']') {}

QString Logger::nameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its text with malloc, hence std::free. On failure the raw type name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 ? readable.get() : type.name());
}

} // namespace cardora
