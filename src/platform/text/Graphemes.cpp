/*
 * Finds where a text can be cut without splitting a character. The lookups bisect the full list of
 * boundaries, which is built anew on each call.
 */
#include "platform/text/Graphemes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace cardora::Graphemes {

namespace {

constexpr char16_t EMOJI_SELECTOR = 0xFE0F;
constexpr char32_t FIRST_PICTOGRAPH = 0x1F000;
constexpr char32_t LAST_PICTOGRAPH = 0x1FAFF;

} // namespace

std::vector<int> boundaries(const QString& text) {
    // The leading 0 keeps the list filled even for an empty text, so `after` can take its last
    // element.
    std::vector<int> positions{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        positions.push_back(static_cast<int>(finder.position()));
    return positions;
}

int before(const QString& text, int position) {
    const auto positions = boundaries(text);
    const auto next = std::ranges::lower_bound(positions, position);
    return next == positions.begin() ? 0 : *(next - 1);
}

int after(const QString& text, int position) {
    const auto positions = boundaries(text);
    const auto next = std::ranges::upper_bound(positions, position);
    return next == positions.end() ? positions.back() : *next;
}

QString left(const QString& text, int length) {
    // `before` looks strictly below its argument, so the added one lets a boundary at `length`
    // itself count: with boundaries 0, 1 and 3, length 3 gives 3 and length 2 gives 1.
    return text.left(before(text, length + 1));
}

bool isEmoji(QStringView grapheme) {
    if (grapheme.size() < 2)
        return false;
    const char32_t first =
        grapheme[0].isHighSurrogate() ? QChar::surrogateToUcs4(grapheme[0], grapheme[1]) : 0;
    return (first >= FIRST_PICTOGRAPH && first <= LAST_PICTOGRAPH) ||
           grapheme.contains(QChar(EMOJI_SELECTOR));
}

} // namespace cardora::Graphemes
