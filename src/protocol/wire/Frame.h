#pragma once

#include <QByteArrayView>

namespace cardora {

/// A packet is this header and then its body; all numbers are big-endian.
///
///     "ES" | command u16 | version u16 | body length i16
namespace Frame {

inline constexpr QByteArrayView MAGIC = "ES";
inline constexpr int COMMAND_OFFSET = 2;
inline constexpr int LENGTH_OFFSET = 6;
inline constexpr int PKG_HEAD_LEN = 8;

} // namespace Frame

} // namespace cardora
