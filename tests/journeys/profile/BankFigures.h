#pragma once

#include <QString>

namespace cardora {

/// A sum as the bank shows it: a dollar sign before digits in groups of three.
[[nodiscard]] inline QString bankFigure(qint64 chips) {
    QString digits = QString::number(chips);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, ',');
    return '$' + digits;
}

} // namespace cardora
