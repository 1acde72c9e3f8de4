#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Button;

/// The look that the share, sign-up and join buttons share: a label on the green skin, at least so wide and
/// so high (screen pixels) when asked.
void styleSmallGreenButton(Button& button, const QString& label, std::optional<double> width,
                           std::optional<double> height);

} // namespace cardora
