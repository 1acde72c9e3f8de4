#pragma once

#include "framework/localization/LocalizationResource.h"

#include <QStringList>

namespace cardora {

/// Every text that the player reads, by ids of the form "BUNDLE.NAME". A missing id is a fault and reads as
/// empty; `findText`, `hasText` and `getTextResource` are for entries that a language may leave out.
class Localization {
public:
    /// Chooses among the supported locales by the device's language, and loads its texts.
    static void initalize(const QStringList& supportedLang, const QString& defaultLang);

    /// Takes a parsed language file into use; without one there are no texts.
    static void use(const QString& localeId, std::optional<LocalizationResource> resource);

    [[nodiscard]] static bool ready();

    /// As configured; it also names the locale's pictures, fonts and voices.
    [[nodiscard]] static QString currentLocaleId();
    /// Arabic is the one right-to-left locale, and several screens space and style their texts for it.
    [[nodiscard]] static bool isArabic() { return currentLocaleId() == u"ar_AR"; }

    /// The arguments, numbers or texts, fill "{0}", "{1}" and so on.
    template <class... Args>
    [[nodiscard]] static QString getText(QAnyStringView id, const Args&... args) {
        return fill(id, {Value(args)...});
    }

    [[nodiscard]] static bool hasText(QAnyStringView id);
    [[nodiscard]] static std::optional<QString> findText(QAnyStringView id);
    [[nodiscard]] static const TextResource* getTextResource(QAnyStringView id);

    [[nodiscard]] static bool hasArray(QAnyStringView id);
    [[nodiscard]] static const std::vector<TextResource>& getArray(QAnyStringView id);
    [[nodiscard]] static QStringList getStringArray(QAnyStringView id);

    /// One text of an array; empty when the index, which may be a server's, lies outside it.
    template <class... Args>
    [[nodiscard]] static QString getArrayText(QAnyStringView id, int index, const Args&... args) {
        const auto& array = getArray(id);
        return index >= 0 && index < std::ssize(array) ? array[index].getText({Value(args)...}) : QString();
    }

    [[nodiscard]] static const std::map<QString, TextResource>& getMap(QAnyStringView id);

    /// One text of a map; nothing when it has no such key.
    [[nodiscard]] static std::optional<QString> findMapText(QAnyStringView id, const QString& key);

    /// The entry's `xml` element with all its content.
    [[nodiscard]] static Xml getXml(QAnyStringView id);

private:
    static QString fill(QAnyStringView id, const Value::Array& values);
};

} // namespace cardora
