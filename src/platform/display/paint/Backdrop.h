#pragma once

#include <QImage>
#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace cardora {

/// A picture of the screen kept only in some of its squares: what lies beneath a shade is worth keeping
/// only where something over the shade changes, and a copy of the whole screen would be the largest picture
/// that the game holds.
class Backdrop {
public:
    /// The side of a square, in screen pixels.
    static constexpr int SQUARE = 64;

    Backdrop();
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    /// Keeps no square of a screen of that size.
    void reset(QSize size = {});

    [[nodiscard]] QSize size() const { return _size; }
    /// The squares kept.
    [[nodiscard]] const QRegion& kept() const { return _kept; }
    [[nodiscard]] bool keeps(const QRect& rect) const { return _kept.contains(rect); }
    [[nodiscard]] qsizetype bytes() const;

    /// Keeps the squares that `region` touches, and gives where they were not kept, whose pixels are yet to
    /// be painted.
    QRegion keep(const QRegion& region);
    /// Lets go of the squares that lie wholly in `region`.
    void drop(const QRegion& region);

    /// Calls `paint` with a painter on the kept squares, in screen coordinates, for each part of `region`
    /// that one of them holds.
    void paintInto(const QRegion& region, const std::function<void(QPainter&, const QRect&)>& paint);
    /// Whether the pixels of a picture of the screen are laid out as a square's, to be copied to and fro.
    [[nodiscard]] static bool canCopy(const QImage& screen);
    /// Copies into the kept squares what a picture that `canCopy` holds in `region`, whose screen
    /// coordinates lie at `offset` in it.
    void copyFrom(const QImage& screen, QPoint offset, const QRegion& region);
    /// Draws what it keeps of `rect`.
    void drawOn(QPainter& painter, const QRect& rect) const;
    /// The same, pixel for pixel, into a picture that `canCopy` and that a painter may be painting on.
    void copyTo(const QImage& screen, QPoint offset, const QRect& rect) const;

private:
    struct Pages;

    [[nodiscard]] QRect squareAt(int column, int row) const;
    [[nodiscard]] uchar* roomOf(std::size_t square) const;
    /// Calls `visit` with the place and picture of each kept square that meets `rect`.
    template <class Self, class Visit>
    static void forEachIn(Self& self, const QRect& rect, Visit visit);

    QSize _size;
    int _columns = 0;
    int _rows = 0;
    /// Room for every square's pixels, one square after another, by row, then column.
    std::unique_ptr<Pages> _pages;
    /// By row, then column; a square that is not kept has no picture.
    std::vector<QImage> _squares;
    QRegion _kept;
};

} // namespace cardora
