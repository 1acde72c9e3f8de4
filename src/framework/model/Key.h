#pragma once

#include <string_view>

namespace cardora {

/// The name of a slot together with the type of what it holds.
/// The type may be only forward-declared where the constant is defined.
template <class T>
struct Key {
    std::string_view name;
};

} // namespace cardora
