#include "platform/text/GlyphCover.h"

#include "platform/display/Bitmaps.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace cardora::GlyphCover {

namespace {

/// What is left of 255 after taking `cover` of it, as the painter works it out.
int timesUncovered(int value, int cover) {
    const int product = value * (255 - cover);
    return (product + (product >> 8) + 0x80) >> 8;
}

/// The loops over a row run in fixed steps of this many pixels, which the compiler turns into vector
/// operations, and then pixel by pixel to the row's end.
constexpr int LANES = 16;

void addRow(uchar* __restrict line, const uchar* __restrict glyph, int count) {
    int x = 0;
    for (; x + LANES <= count; x += LANES) {
        for (int lane = 0; lane < LANES; ++lane)
            line[x + lane] = uchar(glyph[x + lane] + timesUncovered(line[x + lane], glyph[x + lane]));
    }
    for (; x < count; ++x)
        line[x] = uchar(glyph[x] + timesUncovered(line[x], glyph[x]));
}

void addWeighted(quint32* __restrict sums, const uchar* __restrict row, quint32 weight, int count) {
    int x = 0;
    for (; x + LANES <= count; x += LANES) {
        for (int lane = 0; lane < LANES; ++lane)
            sums[x + lane] += weight * row[x + lane];
    }
    for (; x < count; ++x)
        sums[x] += weight * row[x];
}

/// The weights of the source pixels that one reduced pixel averages add up to this, along each axis.
constexpr quint32 WHOLE = 1 << 12;

/// The source pixels that each pixel of a reduction averages along one axis, with their weights.
class Reduction {
public:
    struct Span {
        int first;
        int count;
        /// Where the span's weights begin.
        int weights;
    };

    // Reduced pixel i covers [i * from, (i + 1) * from) in units of which each source pixel holds `to`.
    Reduction(int from, int to) {
        _spans.reserve(std::size_t(to));
        _weights.reserve(std::size_t(from + to));
        for (qint64 pixel = 0; pixel < to; ++pixel) {
            const qint64 begin = pixel * from;
            const qint64 end = begin + from;
            Span span{int(begin / to), 0, int(_weights.size())};
            quint32 given = 0;
            for (qint64 source = span.first; source * to < end; ++source, ++span.count) {
                const qint64 overlap = std::min(end, (source + 1) * to) - std::max(begin, source * to);
                _weights.push_back(quint32((overlap * WHOLE + from / 2) / from));
                given += _weights.back();
            }
            // What rounding left over goes to the largest share, so that an even cover stays even.
            const auto shares = std::span(_weights).subspan(std::size_t(span.weights));
            *std::ranges::max_element(shares) += WHOLE - given;
            _spans.push_back(span);
        }
    }

    [[nodiscard]] const std::vector<Span>& spans() const { return _spans; }
    [[nodiscard]] std::span<const quint32> weightsOf(const Span& span) const {
        return std::span(_weights).subspan(std::size_t(span.weights), std::size_t(span.count));
    }

private:
    std::vector<Span> _spans;
    std::vector<quint32> _weights;
};

/// White as opaque as the cover, for the painter to enlarge.
QImage whiteOf(const QImage& strip) {
    QImage white(strip.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < strip.height(); ++y) {
        const auto row = std::span(strip.constScanLine(y), std::size_t(strip.width()));
        auto* pixel = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (const uchar alpha : row)
            *pixel++ = qRgba(alpha, alpha, alpha, alpha);
    }
    return white;
}

/// The tinted pixel for each cover.
std::array<QRgb, 256> shadesOf(Color tint) {
    const Bitmaps::TintProducts products(tint);
    std::array<QRgb, 256> shades{};
    for (int cover = 0; cover < 256; ++cover)
        shades[std::size_t(cover)] = products.of(qRgba(cover, cover, cover, cover));
    return shades;
}

/// Adds the rows of one reduced row, each by its weight, into `sums`.
void sumRows(const QImage& strip, const Reduction& down, const Reduction::Span& rows, quint32* sums) {
    const int width = strip.width();
    std::fill_n(sums, width, 0);
    const auto weights = down.weightsOf(rows);
    for (int row = 0; row < rows.count; ++row)
        addWeighted(sums, strip.constScanLine(rows.first + row), weights[std::size_t(row)], width);
}

} // namespace

QImage clear(QSize size) {
    QImage strip(size, QImage::Format_Alpha8);
    if (!strip.isNull())
        strip.fill(0);
    return strip;
}

void add(QImage& strip, const QImage& sheet, const QRect& area, QPoint at) {
    const QRect target = QRect(at, area.size()) & strip.rect();
    const QPoint from = area.topLeft() + (target.topLeft() - at);
    for (int row = 0; row < target.height(); ++row) {
        addRow(strip.scanLine(target.y() + row) + target.x(), sheet.constScanLine(from.y() + row) + from.x(),
               target.width());
    }
}

QImage tinted(const QImage& strip, QSize size, Color tint) {
    if (strip.isNull() || size.isEmpty())
        return Bitmaps::transparent(size);
    // Text larger than its sheet's glyphs is rare: the painter enlarges it.
    if (size.width() > strip.width() || size.height() > strip.height())
        return Bitmaps::tinted(Bitmaps::scaled(whiteOf(strip), size), tint);

    const Reduction across(strip.width(), size.width());
    const Reduction down(strip.height(), size.height());
    const auto shades = shadesOf(tint);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    std::vector<quint32> sums(std::size_t(strip.width()));
    for (int y = 0; y < size.height(); ++y) {
        sumRows(strip, down, down.spans()[std::size_t(y)], sums.data());
        auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (const Reduction::Span& columns : across.spans()) {
            const quint32* weight = across.weightsOf(columns).data();
            const quint32* column = sums.data() + columns.first;
            quint64 sum = WHOLE * WHOLE / 2;
            for (int tap = 0; tap < columns.count; ++tap)
                sum += quint64(weight[tap]) * column[tap];
            *pixel++ = shades[sum / (WHOLE * WHOLE)];
        }
    }
    return picture;
}

} // namespace cardora::GlyphCover
