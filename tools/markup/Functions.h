#pragma once

#include <QStringList>

namespace cardora::assets {

/// Calls one of the functions that expressions may use: arithmetic, choice and colour mixing.
[[nodiscard]] QString callFunction(const QString& name, const QStringList& arguments);

} // namespace cardora::assets
