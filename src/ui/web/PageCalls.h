#pragma once

#include <QString>

namespace cardora {

class Value;

/// What a page of the web view asks the game for, by number. The view has closed when one is answered.
namespace PageCalls {

/// Whether the code is one that the game answers; an unknown one leaves the view open.
[[nodiscard]] bool isKnown(int code);

void answer(int code, const Value& data);

} // namespace PageCalls

} // namespace cardora
