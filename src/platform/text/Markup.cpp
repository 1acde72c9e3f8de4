/*
 * Turns simple markup into styled text and builds such markup from plain words. The parser goes
 * through the tags from left to right and appends the unescaped words between them in the format
 * on top of a stack. An opening tag pushes a changed copy of that format and a closing one pops
 * it, so nested tags add to each other. The name in a closing tag is not matched against the one
 * that opened.
 */
#include "platform/text/Markup.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace cardora::Markup {

namespace {

constexpr double SMALLEST_SIZE = 1;
constexpr double LARGEST_SIZE = 256;

QString characterOf(const QString& entity) {
    static const QHash<QString, QString> NAMED{{"lt", "<"},    {"gt", ">"},   {"amp", "&"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QChar(QChar::Nbsp)}};
    if (!entity.startsWith('#'))
        return NAMED.value(entity);
    const char32_t code =
        entity.startsWith("#x") ? entity.mid(2).toUInt(nullptr, 16) : entity.mid(1).toUInt();
    // A number that cannot be read comes out as 0 and, like one past the last code point, gives an
    // empty string, which `unescape` takes as unknown.
    return code > 0 && code <= QChar::LastValidCodePoint ? QString::fromUcs4(&code, 1) : QString();
}

QString unescape(const QString& text) {
    // The text is gone through once and replacements are not read again, so `&amp;lt;` becomes
    // `&lt;` and not `<`.
    static const QRegularExpression ENTITY(R"(&(#?\w+);)");
    QString result;
    qsizetype position = 0;
    for (const auto& match : ENTITY.globalMatch(text)) {
        const QString character = characterOf(match.captured(1));
        result += text.mid(position, match.capturedStart() - position);
        // An unknown entity stays in the text as it was written.
        result += character.isEmpty() ? match.captured() : character;
        position = match.capturedEnd();
    }
    return result + text.mid(position);
}

void applyFontAttributes(const QString& attributes, TextFormat& format) {
    static const QRegularExpression SIZE(R"(\bsize\s*=\s*["']?(\d+(\.\d+)?))",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression COLOR(R"(\bcolor\s*=\s*["']?#([0-9a-f]{6}))",
                                          QRegularExpression::CaseInsensitiveOption);
    // An absent attribute leaves the inherited value alone. A size of 0 becomes 1 and one of 900
    // becomes 256.
    if (const auto size = SIZE.match(attributes); size.hasMatch())
        format.size = std::clamp(size.captured(1).toDouble(), SMALLEST_SIZE, LARGEST_SIZE);
    if (const auto color = COLOR.match(attributes); color.hasMatch())
        format.color = color.captured(1).toUInt(nullptr, 16);
}

/// The format inside a tag, or nothing for a tag that sets none.
std::optional<TextFormat> formatInside(const QString& tag, const QString& attributes, TextFormat format) {
    if (tag == "font")
        applyFontAttributes(attributes, format);
    else if (tag == "b")
        format.bold = true;
    else if (tag == "u")
        format.underline = true;
    else
        return std::nullopt;
    return format;
}

} // namespace

StyledText parse(const QString& markup, const TextFormat& format) {
    static const QRegularExpression TAG(R"(<(/?)([a-zA-Z]+)([^<>]*)>)");
    StyledText result(format);
    // The base format at the bottom is never popped, so `back()` is valid even after stray closing
    // tags.
    std::vector<TextFormat> open{format};
    qsizetype position = 0;
    for (const auto& match : TAG.globalMatch(markup)) {
        result.append(unescape(markup.mid(position, match.capturedStart() - position)), open.back());
        position = match.capturedEnd();

        const QString tag = match.captured(2).toLower();
        const bool closes = match.capturedLength(1) > 0;
        // For a closing tag the format itself goes unused; what counts is whether the tag is one
        // that sets a format.
        const auto inner = formatInside(tag, match.captured(3), open.back());
        if (tag == "br")
            result.append("\n", open.back());
        else if (inner && !closes)
            open.push_back(*inner);
        else if (inner && open.size() > 1)
            open.pop_back();
    }
    result.append(unescape(markup.mid(position)), open.back());
    return result;
}

QString escape(const QString& text) {
    return text.toHtmlEscaped();
}

QString font(const QString& text, std::optional<double> size, std::optional<QRgb> color) {
    QString tag = "<font";
    if (size)
        tag += QString(" size=\"%1\"").arg(*size);
    // The mask drops the alpha byte and the padding keeps the six digits that `parse` looks for:
    // 0xFF00FF00 becomes `#00ff00`.
    if (color)
        tag += QString(" color=\"#%1\"").arg(*color & RGB_MASK, 6, 16, QChar('0'));
    return tag + '>' + escape(text) + "</font>";
}

} // namespace cardora::Markup
