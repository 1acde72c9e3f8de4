#include "platform/display/paint/Backdrop.h"

#include <QPainter>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace cardora {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

qint64 pixelsOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

int squaresAcross(int pixels) {
    return (pixels + Backdrop::SQUARE - 1) / Backdrop::SQUARE;
}

/// Gives pages back to the system.
struct Unmapping {
    std::size_t bytes = 0;

    void operator()(uchar* pixels) const {
#ifdef Q_OS_UNIX
        munmap(pixels, bytes);
#endif
    }
};

} // namespace

/// A square's pixels lie in pages of their own, which go back to the system with the square: in the heap,
/// the squares of one pop-up after another would leave it full of holes that the process keeps.
struct Backdrop::Square {
    std::unique_ptr<uchar, Unmapping> pages;
    QImage image;

    [[nodiscard]] bool isKept() const { return !image.isNull(); }

    void keep(QSize size) {
#ifdef Q_OS_UNIX
        const auto bytes = std::size_t(size.width()) * std::size_t(size.height()) * BYTES_PER_PIXEL;
        if (void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            mapped != MAP_FAILED) {
            pages = std::unique_ptr<uchar, Unmapping>(static_cast<uchar*>(mapped), Unmapping{bytes});
            image = QImage(pages.get(), size.width(), size.height(), size.width() * BYTES_PER_PIXEL,
                           QImage::Format_RGB32);
            return;
        }
#endif
        image = QImage(size, QImage::Format_RGB32);
    }

    void drop() {
        image = {};
        pages.reset();
    }
};

Backdrop::Backdrop() = default;
Backdrop::~Backdrop() = default;

void Backdrop::reset(QSize size) {
    _size = size;
    _columns = squaresAcross(size.width());
    _rows = squaresAcross(size.height());
    _squares.clear();
    _squares.resize(std::size_t(_columns) * std::size_t(_rows));
    _kept = {};
}

qsizetype Backdrop::bytes() const {
    qsizetype bytes = 0;
    for (const Square& square : _squares)
        bytes += square.image.sizeInBytes();
    return bytes;
}

QRect Backdrop::squareAt(int column, int row) const {
    return QRect(column * SQUARE, row * SQUARE, SQUARE, SQUARE) & QRect(QPoint(), _size);
}

QRegion Backdrop::keep(const QRegion& region) {
    QRegion added;
    for (const QRect& rect : region& QRect(QPoint(), _size)) {
        for (int row = rect.top() / SQUARE; row <= rect.bottom() / SQUARE; ++row) {
            for (int column = rect.left() / SQUARE; column <= rect.right() / SQUARE; ++column) {
                Square& square = _squares[std::size_t(row * _columns + column)];
                if (square.isKept())
                    continue;
                // Every pixel is painted or copied before it is shown, so the picture starts as it comes.
                const QRect place = squareAt(column, row);
                square.keep(place.size());
                added += place;
            }
        }
    }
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
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            const std::size_t at = std::size_t(row * _columns + column);
            const QRect place = squareAt(column, row);
            if (_squares[at].isKept() && covered[at] == pixelsOf(place)) {
                _squares[at].drop();
                dropped += place;
            }
        }
    }
    _kept -= dropped;
}

template <class Self, class Visit>
void Backdrop::forEachIn(Self& self, const QRect& rect, Visit visit) {
    const QRect inside = rect & QRect(QPoint(), self._size);
    if (inside.isEmpty())
        return;
    for (int row = inside.top() / SQUARE; row <= inside.bottom() / SQUARE; ++row) {
        for (int column = inside.left() / SQUARE; column <= inside.right() / SQUARE; ++column) {
            if (auto& square = self._squares[std::size_t(row * self._columns + column)]; square.isKept())
                visit(self.squareAt(column, row), square.image);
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

void Backdrop::drawOn(QPainter& painter, const QRect& rect) const {
    forEachIn(*this, rect, [&](const QRect& place, const QImage& square) {
        const QRect part = place & rect;
        painter.drawImage(part.topLeft(), square, part.translated(-place.topLeft()));
    });
}

} // namespace cardora
