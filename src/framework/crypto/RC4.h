#pragma once

#include <QString>

/// The RC4 stream cipher as the servers use it: hexadecimal on the cipher side, one character to a byte on
/// the clear side and in the key. An empty key gives an empty result.
namespace cardora::RC4 {

[[nodiscard]] QString encrypt(const QString& src, const QString& key);

/// The text may begin with "0x".
[[nodiscard]] QString decrypt(const QString& src, const QString& key);

} // namespace cardora::RC4
