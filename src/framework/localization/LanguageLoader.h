#pragma once

#include <QStringList>

/// Chooses the language at start and takes it into use. "lang/<locale>.xml" is parsed once; later starts read
/// "lang/<locale>.xmlcache" from application storage.
namespace cardora::LanguageLoader {

/// The first supported locale that matches the device's language, as configured; else the default.
[[nodiscard]] QString chooseLocale(const QStringList& supportedLang, const QString& defaultLang,
                                   const QString& deviceLanguage);

/// For when the caches were written by another version of the game.
void dropCaches();

/// Falls back on the default locale. With neither, `Localization::ready` stays false.
void loadConfig(const QString& localeId, const QString& defaultLang);

} // namespace cardora::LanguageLoader
