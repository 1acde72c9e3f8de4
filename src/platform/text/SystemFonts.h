#pragma once

#include <QStringList>

class QFont;

namespace cardora {

struct TextFormat;

/// The fonts installed on the device.
namespace SystemFonts {

[[nodiscard]] QStringList names();

/// Starts reading the list of installed fonts on another thread, so that the first text need not wait for all
/// of it; until it is read, every look at the fonts waits for it, as Qt's list must not be read while it is
/// made.
void readAhead();

/// The first installed font of the format's list, or else the device's sans-serif one.
[[nodiscard]] QFont fontFor(const TextFormat& format);
[[nodiscard]] QFont emojiFont(double size);

} // namespace SystemFonts

} // namespace cardora
