/*
 * Finds an installed font for a text format and sets it up for painting. Every lookup first waits
 * for the read-ahead, then resolves the format's list of names, whose result is kept for the next
 * text with the same list.
 */
#include "platform/text/SystemFonts.h"

#include "platform/core/Beside.h"
#include "platform/core/Immortal.h"
#include "platform/text/TextFormat.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace cardora::SystemFonts {

namespace {

constexpr auto SANS_SERIF = "Roboto";
constexpr auto EMOJI = "Noto Color Emoji";

QString firstInstalled(const QString& list) {
    // Names are tried in order, without the blanks around them. If none is installed, the default
    // name is returned unchecked.
    for (const QString& name : list.split(',', Qt::SkipEmptyParts)) {
        if (QFontDatabase::hasFamily(name.trimmed()))
            return name.trimmed();
    }
    return SANS_SERIF;
}

QString familyOf(const QString& list) {
    static Immortal<QHash<QString, QString>> families;
    // The result is kept, so a font installed later goes unnoticed for a list already resolved.
    // The reference stays valid because `firstInstalled` does not touch the hash.
    QString& family = (*families)[list];
    if (family.isEmpty())
        family = firstInstalled(list);
    return family;
}

beside::Later<void>& readingAhead() {
    static Immortal<beside::Later<void>> reading;
    return *reading;
}

/// Qt's list of fonts must not be read on another thread while the read-ahead makes it.
void awaitReadingAhead() {
    readingAhead().wait();
}

QFont fontOf(const QString& family, double size) {
    QFont font(family);
    // Qt accepts only pixel sizes above zero, so a size of 0.4, which rounds to 0, is raised to 1.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    return font;
}

} // namespace

QStringList names() {
    awaitReadingAhead();
    return QFontDatabase::families();
}

void readAhead() {
    readingAhead() = beside::start([] { (void)QFontDatabase::families(); });
}

QFont fontFor(const TextFormat& format) {
    awaitReadingAhead();
    QFont font = fontOf(familyOf(format.font), format.size);
    font.setBold(format.bold);
    font.setUnderline(format.underline);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    return font;
}

QFont emojiFont(double size) {
    awaitReadingAhead();
    return fontOf(EMOJI, size);
}

} // namespace cardora::SystemFonts
