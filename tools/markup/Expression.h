#pragma once

#include <QString>

namespace cardora::assets {

class Scope;

/// The value of an expression such as "w / 2 - 4" or "state == 'down' ? 2 : 0".
/// Values are texts, read as numbers where an operator needs one.
[[nodiscard]] QString evaluate(const QString& expression, const Scope& scope);

/// The text with each "{expression}" replaced by its value.
[[nodiscard]] QString interpolate(const QString& text, const Scope& scope);

/// Everything is true but the empty text, "0" and "false".
[[nodiscard]] bool isTrue(const QString& value);

} // namespace cardora::assets
