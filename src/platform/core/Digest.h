#pragma once

#include <QString>

namespace cardora {

/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
[[nodiscard]] QString md5(const QString& text);

} // namespace cardora
