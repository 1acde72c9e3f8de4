#include "framework/localization/TextResource.h"

namespace cardora {

namespace {

// In one pass, so that a player's name that looks like a placeholder stays as it is.
QString fillPlaceholders(QStringView pattern, const Value::Array& values) {
    QString filled;
    while (!pattern.isEmpty()) {
        const qsizetype close = pattern.startsWith('{') ? pattern.indexOf('}') : -1;
        bool isIndex = false;
        const uint index = close > 0 ? pattern.sliced(1, close - 1).toUInt(&isIndex) : 0;
        if (isIndex && index < values.size()) {
            filled += values[index].toString(" ");
            pattern = pattern.sliced(close + 1);
        } else {
            filled += pattern.front();
            pattern = pattern.sliced(1);
        }
    }
    return filled;
}

} // namespace

QString TextResource::getText(const Value::Array& values) const {
    QString result = values.empty() ? text : fillPlaceholders(text, values);
    return result.replace(QLatin1String("\\n"), QLatin1String("\n"))
        .replace(QLatin1String("\\r"), QLatin1String("\r"));
}

} // namespace cardora
