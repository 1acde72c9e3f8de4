#include "framework/localization/TextResource.h"

#include <algorithm>

namespace cardora {

namespace {

// The index as written in a placeholder: decimal digits, with no sign, blank or leading zero.
std::optional<std::size_t> indexOf(QStringView digits) {
    const bool isCanonical = !digits.isEmpty() && (digits.size() == 1 || digits.front() != '0') &&
                             std::ranges::all_of(digits, [](QChar digit) { return digit.isDigit(); });
    bool isNumber = false;
    const uint index = digits.toUInt(&isNumber);
    return isCanonical && isNumber ? std::optional<std::size_t>(index) : std::nullopt;
}

// In one pass, so that a player's name that looks like a placeholder stays as it is.
QString fillPlaceholders(QStringView pattern, const Value::Array& values) {
    QString filled;
    while (!pattern.isEmpty()) {
        const qsizetype close = pattern.startsWith('{') ? pattern.indexOf('}') : -1;
        const auto index = close > 0 ? indexOf(pattern.sliced(1, close - 1)) : std::nullopt;
        if (index && *index < values.size()) {
            filled += values[*index].toString(" ");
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
