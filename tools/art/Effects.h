#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cardora::assets {

/// The SVG gradient or filter, under `id`, that a shorthand such as "linear(#fff, #000)" or
/// "shadow(2 3 0.5)" stands for; nothing when `value` is no shorthand. An unknown one raises a build error.
[[nodiscard]] std::optional<QByteArray> effectDefinition(const QString& value, const QString& id);

} // namespace cardora::assets
