#pragma once

#include <QString>

#include <vector>

/// Graphemes are what a reader takes for one character: a letter with its accents, an emoji with its
/// modifiers.
namespace cardora::Graphemes {

/// Every position at which the text may be cut, from 0 to its length.
[[nodiscard]] std::vector<int> boundaries(const QString& text);

/// The nearest boundary before or after `position`, or the text's end on that side.
[[nodiscard]] int before(const QString& text, int position);
[[nodiscard]] int after(const QString& text, int position);

/// As many whole graphemes as fit into `length` UTF-16 units.
[[nodiscard]] QString left(const QString& text, int length);

[[nodiscard]] bool isEmoji(QStringView grapheme);

} // namespace cardora::Graphemes
