#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace cardora {

/// What the device and the language file say about drawing text.
struct TextSettings {
    /// Gives the text of a key of the language file, if it has one.
    using Lookup = std::function<std::optional<QString>(const QString& key)>;

    double scale = 1;
    int renderType = 0;
    int sizeScaleLevel = 0;
    QString direction;

    /// Parts of the names of the device fonts that suit the language, best first and in lower case.
    QStringList fontKeys;

    /// Absent and malformed settings read as their defaults.
    [[nodiscard]] static TextSettings read(const Lookup& lookup, bool isAndroid, double scale);

    /// The first of `installed` that the best key matches; empty when none does.
    [[nodiscard]] QString deviceFont(const QStringList& installed) const;
};

} // namespace cardora
