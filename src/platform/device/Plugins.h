#pragma once

#include <QString>

/// The shared libraries beside the program, which hold what is too costly to load at every start.
/// Each exports one function, `cardoraPlugin`, that gives its object.
namespace cardora::Plugins {

/// Null, and a fault, when the library cannot be loaded. It stays loaded for the rest of the run.
[[nodiscard]] void* load(const QString& name);

} // namespace cardora::Plugins
