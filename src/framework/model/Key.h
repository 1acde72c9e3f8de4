#pragma once

#include <string_view>

namespace cardora {

/// How long what a key holds lasts. A login's keys are emptied when it ends (`endThisLogin`), so that the
/// next account starts from nothing; the run's stay for whoever logs in next.
enum class Lasting : bool { LOGIN, RUN };

/// The name of a slot together with the type of what it holds.
/// The type may be only forward-declared where the constant is defined.
template <class T>
struct Key {
    std::string_view name;
    Lasting lasting = Lasting::LOGIN;
};

} // namespace cardora
