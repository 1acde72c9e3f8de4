#pragma once

#include "platform/text/StyledText.h"

#include <optional>

/// Simple markup: `<font size="28" color="#ffe400">`, `<b>`, `<u>`, `<br>` and character entities.
/// Other tags are dropped, so markup never loads anything.
namespace cardora::Markup {

[[nodiscard]] StyledText parse(const QString& markup, const TextFormat& format);

/// Makes words safe to put into markup.
[[nodiscard]] QString escape(const QString& text);

/// Markup that shows a plain `text` in another size (screen pixels), another colour or both.
[[nodiscard]] QString font(const QString& text, std::optional<double> size, std::optional<QRgb> color = {});

} // namespace cardora::Markup
