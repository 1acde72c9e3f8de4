/*
 * Turns the texts of a language file into typed settings, and matches the font keys among them
 * against the names of installed fonts.
 */
#include "util/text/TextSettings.h"

#include <cmath>
#include <limits>

namespace cardora {

namespace {

int integerOf(const std::optional<QString>& text) {
    const double number = text.value_or(QString()).toDouble();
    // The test also fails for NaN and infinity, so the cast stays within int: 2.9 gives 2,
    // 3000000000 gives 0.
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

QStringList keysOf(const std::optional<QString>& text) {
    QStringList keys;
    for (const QString& key : text.value_or(QString()).split(','))
        keys.append(key.trimmed().toLower());
    // An empty key is part of every name and would match the first installed font.
    keys.removeAll(QString());
    return keys;
}

} // namespace

TextSettings TextSettings::read(const Lookup& lookup, bool isAndroid, double scale) {
    auto renderType = lookup("COMMON.TEXT_RENDER_TYPE");
    // The platform's key is read only when the general one is absent, not when it is malformed.
    if (!renderType)
        renderType = lookup(isAndroid ? "COMMON.TEXT_RENDER_TYPE_ANDROID" : "COMMON.TEXT_RENDER_TYPE_IOS");
    return {
        .scale = scale,
        .renderType = integerOf(renderType),
        .sizeScaleLevel = integerOf(lookup("COMMON.FONT_SIZE_SCALE_LEVEL")),
        .direction = lookup("COMMON.TEXT_DIRECTION").value_or(QString()),
        .fontKeys = isAndroid ? keysOf(lookup("COMMON.TEXT_FONT_NAME_KEYS")) : QStringList(),
    };
}

QString TextSettings::deviceFont(const QStringList& installed) const {
    // The order of the keys outranks the order of the installed fonts.
    for (const QString& key : fontKeys) {
        if (const QStringList matches = installed.filter(key, Qt::CaseInsensitive); !matches.isEmpty())
            return matches.first();
    }
    return {};
}

} // namespace cardora
