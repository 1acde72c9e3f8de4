#pragma once

#include "platform/text/TextFormat.h"

#include <vector>

namespace cardora {

/// A text with its format and the stretches that depart from it. Lines end in "\n" alone.
class StyledText {
public:
    /// A stretch in one format, from `start` up to `end`.
    struct Run {
        int start;
        int end;
        TextFormat format;
    };

    explicit StyledText(const TextFormat& format, const QString& text = {});

    /// Unifies line ends and composes accents: some keyboards send them as separate marks, which fonts lack.
    [[nodiscard]] static QString tidy(const QString& text);

    void append(const QString& text, const TextFormat& format);

    [[nodiscard]] const QString& text() const { return _text; }
    [[nodiscard]] int length() const { return static_cast<int>(_text.size()); }
    [[nodiscard]] const TextFormat& format() const { return _format; }
    [[nodiscard]] const TextFormat& formatAt(int position) const;

    /// The runs between two positions, cut to them.
    [[nodiscard]] std::vector<Run> runs(int start, int end) const;

    /// The size that sets the height of a line with these characters.
    [[nodiscard]] double largestSize(int start, int end) const;

    /// The first `length` characters, followed by `mark` in the format of the last of them.
    [[nodiscard]] StyledText cut(int length, const QString& mark) const;

private:
    TextFormat _format;
    QString _text;
    std::vector<Run> _runs;
};

} // namespace cardora
