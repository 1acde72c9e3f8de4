/*
 * Keeps the one language in use in a singleton and answers lookups in its pools. `initalize` has
 * `LanguageLoader` choose and load, and the loader calls back into `use`, which must come before
 * lookups can find anything. Lookups through `require` report a missing id and give an empty
 * entry, while those through `getTextResource` just give nothing.
 */
#include "framework/localization/Localization.h"

#include "framework/localization/LanguageLoader.h"
#include "framework/support/Singleton.h"
#include "platform/core/Faults.h"
#include "platform/device/Device.h"

namespace cardora {

namespace {

struct Language {
    QString localeId;
    LocalizationResource resource;
    // Tells a language file without entries, which is ready, from having no file at all.
    bool ready = false;
};

Language& language() {
    return Singleton::getInstance<Language>();
}

// The reference leads into the pool, or to one static empty entry per type, so it outlives the
// call in both cases. A pool's reference lasts until the next `use`.
template <class Entry>
const Entry& require(const std::map<QString, Entry>& pool, QAnyStringView id) {
    if (const auto found = pool.find(id.toString()); found != pool.end())
        return found->second;
    Faults::report("missing text: " + id.toString());
    static const Entry none{};
    return none;
}

} // namespace

void Localization::initalize(const QStringList& supportedLang, const QString& defaultLang) {
    const QString chosen = LanguageLoader::chooseLocale(supportedLang, defaultLang, device().facts.language);
    LanguageLoader::loadConfig(chosen, defaultLang);
}

// Replaces the whole language, so no text of the former one remains and pointers and references
// into its pools end here. Without a resource the locale id is still set.
void Localization::use(const QString& localeId, std::optional<LocalizationResource> resource) {
    const bool ready = resource.has_value();
    language() = {localeId, std::move(resource).value_or(LocalizationResource()), ready};
}

bool Localization::ready() {
    return language().ready;
}

QString Localization::currentLocaleId() {
    return language().localeId;
}

bool Localization::hasText(QAnyStringView id) {
    return getTextResource(id) != nullptr;
}

std::optional<QString> Localization::findText(QAnyStringView id) {
    const TextResource* resource = getTextResource(id);
    return resource ? std::optional(resource->getText()) : std::nullopt;
}

// Null for an unknown id, with no fault reported. The pointer must not be kept across `use`.
const TextResource* Localization::getTextResource(QAnyStringView id) {
    const auto& pool = language().resource.textPool;
    const auto found = pool.find(id.toString());
    return found == pool.end() ? nullptr : &found->second;
}

bool Localization::hasArray(QAnyStringView id) {
    return language().resource.arrayPool.contains(id.toString());
}

const std::vector<TextResource>& Localization::getArray(QAnyStringView id) {
    return require(language().resource.arrayPool, id);
}

// Taken without values, so "{0}" stays as written while escaped breaks are still turned into real
// ones.
QStringList Localization::getStringArray(QAnyStringView id) {
    QStringList texts;
    for (const TextResource& item : getArray(id))
        texts.append(item.getText());
    return texts;
}

const std::map<QString, TextResource>& Localization::getMap(QAnyStringView id) {
    return require(language().resource.mapPool, id);
}

// The two misses differ: an unknown map id is reported by `getMap`, an unknown key in a known map
// is not.
std::optional<QString> Localization::findMapText(QAnyStringView id, const QString& key) {
    const auto& map = getMap(id);
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second.getText());
}

Xml Localization::getXml(QAnyStringView id) {
    return require(language().resource.xmlPool, id);
}

// A missing id ends in the empty entry, whose text is empty whatever the values are.
QString Localization::fill(QAnyStringView id, const Value::Array& values) {
    return require(language().resource.textPool, id).getText(values);
}

} // namespace cardora
