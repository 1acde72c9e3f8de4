/*
 * Paints the same fixed load over and over into an off-screen image and times each frame, as a
 * measure to hold other frames against.
 */
#include "bench/Reference.h"

#include "platform/core/Random.h"
#include "platform/display/Bitmaps.h"

#include <QPainter>

namespace cardora {

namespace {

constexpr int FRAMES = 500;
constexpr int SPRITES = 600;
constexpr int SPRITE_SIZE = 64;
constexpr int DESIGN_HEIGHT = 720;

QImage filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

FrameTimes measureReference(QSize screen) {
    // Scales with the height, rounding down: 1080 rows give 64 * 1080 / 720 = 96 pixels.
    const int size = SPRITE_SIZE * screen.height() / DESIGN_HEIGHT;
    const QImage sprite = Bitmaps::circular(filled({size, size}, Qt::red), size);
    const QImage background = filled(screen, Qt::darkGreen);
    QImage target = filled(screen, Qt::black);

    // The seed is fixed, and the places are drawn before any timing starts.
    Random random(1);
    std::vector<QPoint> places;
    while (places.size() < SPRITES)
        places.emplace_back(random.below(screen.width() - size), random.below(screen.height() - size));

    FrameTimes times;
    while (times.count() < FRAMES) {
        times.measure([&] {
            QPainter painter(&target);
            painter.drawImage(0, 0, background);
            for (const QPoint place : places)
                painter.drawImage(place, sprite);
            // Each frame counts, so the loop ends after 500.
            return true;
        });
    }
    return times;
}

} // namespace cardora
