#pragma once

#include <QString>

namespace cardora {

/// Strikes out the words that the "yidong" channel forbids, one after the other and minding case.
[[nodiscard]] QString removeBlackWords(QString text);

} // namespace cardora
