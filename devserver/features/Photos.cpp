#include "devserver/base/Png.h"
#include "devserver/http/Site.h"

#include <QImage>
#include <QPainter>

namespace cardora::devserver {

namespace {

constexpr int SIZE = 200;
constexpr int SUN_RADIUS = 28;
constexpr int RIDGES = 3;
constexpr int PEAK_SPACING = 40;
constexpr int LOWEST_HUE = 170;
constexpr std::uint32_t HUES = 171;
constexpr std::uint32_t HUE_STEP = 67;

QPolygon ridge(Chance& chance, int height) {
    QPolygon outline{{SIZE, SIZE}, {0, SIZE}};
    for (int x = 0; x <= SIZE; x += PEAK_SPACING) {
        outline << QPoint(x, height + chance.between(-18, 18));
    }
    return outline;
}

/// A holiday picture of hills under an evening sky, different for each seed. The sky's hue steps a long way
/// from one seed to the next, as the players made one after another would otherwise share one sky.
QImage landscape(std::uint32_t seed) {
    Chance chance(seed);
    const int hue = LOWEST_HUE + int(seed * HUE_STEP % HUES);
    QImage image(SIZE, SIZE, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, SIZE * 0.7);
    sky.setStops({{0, QColor::fromHsv(hue, 170, 190)}, {1, QColor(255, 190, 120)}});

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(255, 244, 200));
    painter.drawEllipse(QPoint(chance.between(55, 145), 85), SUN_RADIUS, SUN_RADIUS);
    for (int nearness = 0; nearness < RIDGES; ++nearness) {
        painter.setBrush(QColor::fromHsv(hue, 120 + 30 * nearness, 140 - 45 * nearness));
        painter.drawPolygon(ridge(chance, 115 + 28 * nearness));
    }
    painter.end();
    return image;
}

/// The photo "<number>.png".
std::optional<QByteArray> photo(const QString& name) {
    const uint number = name.section('.', 0, 0).toUInt();
    if (number == 0) {
        return std::nullopt;
    }
    return pngOf(landscape(number));
}

} // namespace

void addPhotos(Site& site) {
    site.folder("images/photos/", photo);
}

} // namespace cardora::devserver
