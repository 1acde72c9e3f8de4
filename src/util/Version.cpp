/*
 * Folds the parts of a dotted version into one integer, from left to right.
 */
#include "util/Version.h"

#include <QRegularExpression>
#include <QStringList>

namespace cardora {

int getVersionNumber(const QString& version) {
    static const QRegularExpression LEADING_NUMBER(R"(^\s*[+-]?\d+)");
    constexpr quint32 WEIGHT = 100;
    quint32 sum = 0;
    for (const QString& part : version.split('.')) {
        const auto number = LEADING_NUMBER.match(part);
        if (!number.hasMatch())
            return 0;
        // "1.2.0" runs through 1, 102 and 10200. The sum is unsigned because signed overflow would
        // be undefined.
        sum = sum * WEIGHT + quint32(number.captured().toLongLong());
    }
    return int(sum);
}

} // namespace cardora
