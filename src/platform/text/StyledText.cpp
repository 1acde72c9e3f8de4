/*
 * Keeps a text as one string with runs that cover it from end to end, in order and without gaps.
 * Text is added at the end alone, and `formatAt` relies on that order to bisect.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

namespace cardora {

QString StyledText::tidy(const QString& text) {
    QString result = text.normalized(QString::NormalizationForm_C);
    return result.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n').replace('\t', ' ');
}

StyledText::StyledText(const TextFormat& format, const QString& text) : _format(format) {
    append(text, format);
}

void StyledText::append(const QString& text, const TextFormat& format) {
    if (text.isEmpty())
        return;
    // Positions are measured on the stored text, as tidying can shorten the words: "a\r\nb" adds
    // three characters, not four.
    const int start = length();
    _text += tidy(text);
    if (!_runs.empty() && _runs.back().format == format)
        _runs.back().end = length();
    else
        _runs.push_back({start, length(), format});
}

const TextFormat& StyledText::formatAt(int position) const {
    // Ends are exclusive: with runs 0 to 3 and 3 to 5, position 3 falls in the second. From 5 on,
    // the base format serves.
    const auto run = std::ranges::upper_bound(_runs, position, {}, &Run::end);
    return run == _runs.end() ? _format : run->format;
}

std::vector<StyledText::Run> StyledText::runs(int start, int end) const {
    std::vector<Run> result;
    for (const Run& run : _runs) {
        const int from = std::max(run.start, start);
        const int to = std::min(run.end, end);
        if (from < to)
            result.push_back({from, to, run.format});
    }
    return result;
}

double StyledText::largestSize(int start, int end) const {
    // Starting from the format at `start` gives an empty range, such as a blank last line, a size
    // too.
    double size = formatAt(start).size;
    for (const Run& run : runs(start, end))
        size = std::max(size, run.format.size);
    return size;
}

StyledText StyledText::cut(int length, const QString& mark) const {
    StyledText result(_format);
    for (const Run& run : runs(0, length))
        result.append(_text.mid(run.start, run.end - run.start), run.format);
    result.append(mark, formatAt(length - 1));
    return result;
}

} // namespace cardora
