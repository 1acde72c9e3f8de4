#include "platform/display/paint/Backdrop.h"

#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace cardora {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr qsizetype ROW_BYTES = qsizetype(Backdrop::SQUARE) * BYTES_PER_PIXEL;
/// A whole number of pages, so that each square's pages are its own.
constexpr std::size_t SQUARE_BYTES = std::size_t(ROW_BYTES) * Backdrop::SQUARE;

qint64 pixelsOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

int squaresAcross(int pixels) {
    return (pixels + Backdrop::SQUARE - 1) / Backdrop::SQUARE;
}

/// Calls `act` with the first and the end of each run of consecutive squares among `squares`, which rise.
template <class Act>
void forEachRun(const std::vector<std::size_t>& squares, Act act) {
    for (auto first = squares.begin(); first != squares.end();) {
        auto end = std::next(first);
        while (end != squares.end() && *end == *std::prev(end) + 1)
            ++end;
        act(*first, *std::prev(end) + 1);
        first = end;
    }
}

} // namespace

/// Room for every square's pixels, of which only the kept squares' pages are the process's: they come when a
/// square is kept and go back to the system when it is let go. From the heap, the squares of one pop-up after
/// another would leave it full of holes that the process keeps.
struct Backdrop::Pages {
    uchar* bytes = nullptr;
    std::size_t size = 0;
    /// Where pages cannot be had so.
    std::unique_ptr<uchar[]> heap;

    explicit Pages(std::size_t size) : size(size) {
#ifdef Q_OS_UNIX
        if (void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            mapped != MAP_FAILED) {
            bytes = static_cast<uchar*>(mapped);
            return;
        }
#endif
        heap = std::make_unique_for_overwrite<uchar[]>(size);
        bytes = heap.get();
    }

    ~Pages() {
#ifdef Q_OS_UNIX
        if (!heap)
            munmap(bytes, size);
#endif
    }

    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;

    /// Takes the pages of the squares from `first` to `end` at once, rather than each at its first painting.
    void take(std::size_t first, std::size_t end) const {
#ifdef MADV_POPULATE_WRITE
        // A system that cannot gives the pages at their first painting all the same.
        if (!heap)
            madvise(bytes + first * SQUARE_BYTES, (end - first) * SQUARE_BYTES, MADV_POPULATE_WRITE);
#endif
    }

    void giveBack(std::size_t first, std::size_t end) const {
#ifdef Q_OS_UNIX
        if (!heap)
            madvise(bytes + first * SQUARE_BYTES, (end - first) * SQUARE_BYTES, MADV_DONTNEED);
#endif
    }
};

Backdrop::Backdrop() = default;
Backdrop::~Backdrop() = default;

void Backdrop::reset(QSize size) {
    _squares.clear();
    _pages.reset();
    _size = size;
    _columns = squaresAcross(size.width());
    _rows = squaresAcross(size.height());
    _squares.resize(std::size_t(_columns) * std::size_t(_rows));
    if (!_squares.empty())
        _pages = std::make_unique<Pages>(_squares.size() * SQUARE_BYTES);
    _kept = {};
}

qsizetype Backdrop::bytes() const {
    qsizetype bytes = 0;
    for (const QImage& square : _squares)
        bytes += square.sizeInBytes();
    return bytes;
}

uchar* Backdrop::roomOf(std::size_t square) const {
    return _pages->bytes + square * SQUARE_BYTES;
}

QRect Backdrop::squareAt(int column, int row) const {
    return QRect(column * SQUARE, row * SQUARE, SQUARE, SQUARE) & QRect(QPoint(), _size);
}

QRegion Backdrop::keep(const QRegion& region) {
    QRegion added;
    std::vector<std::size_t> taken;
    for (const QRect& rect : region& QRect(QPoint(), _size)) {
        for (int row = rect.top() / SQUARE; row <= rect.bottom() / SQUARE; ++row) {
            for (int column = rect.left() / SQUARE; column <= rect.right() / SQUARE; ++column) {
                const std::size_t at = std::size_t(row * _columns + column);
                if (!_squares[at].isNull())
                    continue;
                // Every pixel is painted or copied before it is shown, so the picture starts as it comes.
                const QRect place = squareAt(column, row);
                _squares[at] =
                    QImage(roomOf(at), place.width(), place.height(), ROW_BYTES, QImage::Format_RGB32);
                taken.push_back(at);
                added += place;
            }
        }
    }
    std::ranges::sort(taken);
    forEachRun(taken, [&](std::size_t first, std::size_t end) { _pages->take(first, end); });
    _kept += added;
    return added;
}

void Backdrop::drop(const QRegion& region) {
    // The rectangles of a region do not overlap, so a square lies wholly in it where its parts in them add
    // up to the whole square.
    std::vector<qint64> covered(_squares.size());
    for (const QRect& rect : region& QRect(QPoint(), _size)) {
        for (int row = rect.top() / SQUARE; row <= rect.bottom() / SQUARE; ++row) {
            for (int column = rect.left() / SQUARE; column <= rect.right() / SQUARE; ++column)
                covered[std::size_t(row * _columns + column)] += pixelsOf(rect & squareAt(column, row));
        }
    }
    QRegion dropped;
    std::vector<std::size_t> given;
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const std::size_t at = std::size_t(row * _columns + column);
            const QRect place = squareAt(column, row);
            if (!_squares[at].isNull() && covered[at] == pixelsOf(place)) {
                _squares[at] = {};
                given.push_back(at);
                dropped += place;
            }
        }
    }
    forEachRun(given, [&](std::size_t first, std::size_t end) { _pages->giveBack(first, end); });
    _kept -= dropped;
}

template <class Self, class Visit>
void Backdrop::forEachIn(Self& self, const QRect& rect, Visit visit) {
    const QRect inside = rect & QRect(QPoint(), self._size);
    if (inside.isEmpty())
        return;
    for (int row = inside.top() / SQUARE; row <= inside.bottom() / SQUARE; ++row) {
        for (int column = inside.left() / SQUARE; column <= inside.right() / SQUARE; ++column) {
            if (auto& square = self._squares[std::size_t(row * self._columns + column)]; !square.isNull())
                visit(self.squareAt(column, row), square);
        }
    }
}

void Backdrop::paintInto(const QRegion& region, const std::function<void(QPainter&, const QRect&)>& paint) {
    // One painter a square, whatever the number of rectangles in it: starting a painter costs more than
    // painting a small one.
    forEachIn(*this, region.boundingRect(), [&](const QRect& place, QImage& square) {
        const QRegion parts = region & place;
        if (parts.isEmpty())
            return;
        QPainter painter(&square);
        painter.translate(-place.topLeft());
        for (const QRect& part : parts)
            paint(painter, part);
    });
}

void Backdrop::copyFrom(const QImage& screen, QPoint offset, const QRegion& region) {
    Q_ASSERT(canCopy(screen));
    for (const QRect& rect : region) {
        forEachIn(*this, rect, [&](const QRect& place, QImage& square) {
            const QRect part = place & rect;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(screen.constScanLine(y + offset.y())) +
                                   part.left() + offset.x();
                auto* to =
                    reinterpret_cast<QRgb*>(square.scanLine(y - place.top())) + part.left() - place.left();
                // As painting the screen on a square would: what the screen leaves see-through is over black.
                std::transform(from, from + part.width(), to, [](QRgb pixel) { return pixel | 0xff000000U; });
            }
        });
    }
}

void Backdrop::drawOn(QPainter& painter, const QRect& rect) const {
    forEachIn(*this, rect, [&](const QRect& place, const QImage& square) {
        const QRect part = place & rect;
        painter.drawImage(part.topLeft(), square, part.translated(-place.topLeft()));
    });
}

void Backdrop::copyTo(const QImage& screen, QPoint offset, const QRect& rect) const {
    Q_ASSERT(canCopy(screen));
    forEachIn(*this, rect, [&](const QRect& place, const QImage& square) {
        const QRect part = place & rect;
        const auto bytes = std::size_t(part.width()) * BYTES_PER_PIXEL;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            // Written where the painter paints, whether or not another picture shares these pixels.
            auto* to = const_cast<uchar*>(screen.constScanLine(y + offset.y())) +
                       std::size_t(part.left() + offset.x()) * BYTES_PER_PIXEL;
            std::memcpy(to,
                        square.constScanLine(y - place.top()) +
                            std::size_t(part.left() - place.left()) * BYTES_PER_PIXEL,
                        bytes);
        }
    });
}

bool Backdrop::canCopy(const QImage& screen) {
    // Opaque pixels are alike to the byte in these.
    return screen.format() == QImage::Format_RGB32 || screen.format() == QImage::Format_ARGB32 ||
           screen.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace cardora
