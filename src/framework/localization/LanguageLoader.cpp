/*
 * Matches the device's language to a supported locale and fetches that locale's texts. The cache
 * is tried first; failing that, the XML file is parsed and a task is added to write the cache for
 * later starts. Either way the result goes to `Localization::use`, which replaces the language in
 * use.
 */
#include "framework/localization/LanguageLoader.h"

#include "framework/localization/LanguageCache.h"
#include "framework/localization/Localization.h"
#include "framework/task/TaskExecutor.h"
#include "platform/storage/Files.h"

namespace cardora::LanguageLoader {

namespace {

// Lets differently written locales compare equal: "pt-BR" and "pt_BR" both give "pt_br".
QString normalized(const QString& locale) {
    QString id = locale.toLower();
    if (const qsizetype dash = id.indexOf('-'); dash >= 0)
        id[dash] = '_';
    return id;
}

// Chinese is told apart by its script rather than by its region.
QString withScript(const QString& language) {
    if (language == u"zh_cn")
        return "zh_hans";
    return language == u"zh_tw" || language == u"zh_hk" ? "zh_hant" : language;
}

QString cachePath(const QString& localeId) {
    return "lang/" + localeId + ".xmlcache";
}

std::optional<LocalizationResource> readCache(const QString& localeId) {
    LanguageCache cache;
    const auto content = Files::read(cachePath(localeId));
    // An absent cache and one that does not deserialize give the same answer, which sends `read`
    // to the XML file.
    return content && cache.deserialize(*content) ? std::optional(std::move(cache.resource)) : std::nullopt;
}

void writeCache(const QString& localeId, const LocalizationResource& resource) {
    LanguageCache cache;
    cache.resource = resource;
    // When serializing gives nothing, no file is written, and the next start parses the XML again.
    if (const auto content = cache.serialize())
        Files::write(cachePath(localeId), *content);
}

std::optional<LocalizationResource> readLanguageFile(const QString& localeId) {
    const Xml root = Xml::parse(Files::read("lang/" + localeId + ".xml").value_or(QByteArray()));
    if (!root)
        return std::nullopt;
    LocalizationResource resource = LocalizationResource::parseXML(root);
    taskExecutor().addSimpleCommand("WriteLanguageCache", &writeCache, false, localeId, resource);
    return resource;
}

std::optional<LocalizationResource> read(const QString& localeId) {
    auto cached = readCache(localeId);
    return cached ? std::move(cached) : readLanguageFile(localeId);
}

} // namespace

QString chooseLocale(const QStringList& supportedLang, const QString& defaultLang,
                     const QString& deviceLanguage) {
    // For example, "zh-HK" becomes "zh_hk" and then "zh_hant", which matches a supported
    // "zh_Hant".
    const QString wanted = withScript(normalized(deviceLanguage));
    for (const QString& supported : supportedLang) {
        const QString id = normalized(supported);
        // A wanted locale with a region or script must match in full; a bare language matches on
        // the first part alone. So "pt" takes whichever of "pt_BR" and "pt_PT" is listed first,
        // while "pt_br" takes only the former. The configured spelling is returned, since file
        // names are built from it.
        if (wanted == (wanted.contains('_') ? id : id.section('_', 0, 0)))
            return supported;
    }
    return defaultLang;
}

void dropCaches() {
    Files::remove("lang");
}

// If the default cannot be read either, its id is still put in use, with empty pools.
void loadConfig(const QString& localeId, const QString& defaultLang) {
    if (auto resource = read(localeId))
        Localization::use(localeId, std::move(resource));
    else
        Localization::use(defaultLang, read(defaultLang));
}

} // namespace cardora::LanguageLoader
