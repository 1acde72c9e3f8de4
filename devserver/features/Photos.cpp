/*
 * Draws a portrait for a user id whenever its photo is asked for, and stores none. The id seeds a
 * small number generator that picks the colours and the hair, so the same id and sex give the same
 * picture. The parts are painted from back to front, each covering the edges of those before it.
 */
#include "devserver/base/Png.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace cardora::devserver {

namespace {

constexpr int SIZE = 200;
constexpr QPointF FACE_CENTRE{100, 92};
constexpr QSizeF FACE{62, 76};
// Reaches down to 260, past the image's 200, so only the rounded top of the shoulders shows.
constexpr QRectF SHOULDERS{28, 150, 144, 110};
constexpr QRectF NECK{86, 118, 28, 40};
constexpr double EYE_GAP = 13;
constexpr double EYE_HEIGHT = 88;
constexpr double EYE_RADIUS = 3.6;

/// The kinds of a person, each drawn from a list by the seed, so that two players seldom look alike.
constexpr std::array SKINS{QRgb(0xF6D3B3), QRgb(0xEDBB92), QRgb(0xD49A6A), QRgb(0xA86B45), QRgb(0x7A4A2E)};
constexpr std::array HAIRS{QRgb(0x1E1A18), QRgb(0x4A2E1F), QRgb(0x7B4A26),
                           QRgb(0xC99A4E), QRgb(0x8C8C8C), QRgb(0x5B2333)};
constexpr std::array CLOTHES{QRgb(0x1F63B8), QRgb(0xB3261E), QRgb(0x23892E), QRgb(0x6A3FA0),
                             QRgb(0xE09A1B), QRgb(0x16294A), QRgb(0xEEEEEE), QRgb(0x0F7C7C)};
constexpr std::array GROUNDS{QRgb(0x4FA3F0), QRgb(0xF0A85A), QRgb(0x8FD18F), QRgb(0xD9A0E8),
                             QRgb(0xF3D36B), QRgb(0x9FB7D6), QRgb(0xF08C84)};
enum class Hair { Short, Long, Bun, Bald };
/// A man's and a woman's, so that the photo of a player goes with the name and the sex that the player shows.
constexpr std::array MALE_HAIR_STYLES{Hair::Short, Hair::Short, Hair::Bald};
// A style listed twice is picked about twice as often: long hair for some two women in three, a
// bun for the rest.
constexpr std::array FEMALE_HAIR_STYLES{Hair::Long, Hair::Bun, Hair::Long};

template <typename List>
auto pick(std::uint32_t& seed, const List& list) {
    // Advances the caller's seed, wrapping at 32 bits, and uses the upper half because the low
    // bits of such a generator repeat quickly. A seed of 1 becomes 1,103,527,590, whose upper half
    // is 16,838; in a list of seven that picks index 3.
    seed = seed * 1'103'515'245U + 12'345U;
    return list[(seed >> 16) % list.size()];
}

QRectF faceBox() {
    return {FACE_CENTRE - QPointF(FACE.width() / 2, FACE.height() / 2), FACE};
}

void paintHairBehind(QPainter& painter, Hair style, QColor hair) {
    painter.setBrush(hair);
    const QRectF face = faceBox();
    // Reaches to 176, below the top of the shoulders at 150, which are painted later and cover its
    // ends.
    if (style == Hair::Long)
        painter.drawRoundedRect(face.adjusted(-12, -10, 12, 46), 30, 30);
    if (style == Hair::Bun)
        painter.drawEllipse(QPointF(FACE_CENTRE.x(), face.top() - 10), 18, 16);
}

void paintHairOnTop(QPainter& painter, Hair style, QColor hair) {
    if (style == Hair::Bald)
        return;
    const QRectF face = faceBox();
    // The outline rises from beside one eye over the crown to the other side, then returns lower
    // down as the hairline. It peaks near 46, above the face's top at 54, and the hairline stays
    // near 73, clear of the eyes at 88.
    QPainterPath cap;
    cap.moveTo(face.left() - 4, face.center().y() - 2);
    cap.cubicTo(face.left() - 6, face.top() - 22, face.right() + 6, face.top() - 22, face.right() + 4,
                face.center().y() - 2);
    cap.cubicTo(face.right() - 8, face.top() + 10, face.left() + 18, face.top() + 18, face.left() - 4,
                face.center().y() - 2);
    painter.setBrush(hair);
    painter.drawPath(cap);
}

void paintFace(QPainter& painter, QColor skin) {
    painter.setBrush(skin.darker(112));
    painter.drawRect(NECK);
    painter.setBrush(skin);
    painter.drawEllipse(faceBox());
    painter.setBrush(QColor(0x2A, 0x1C, 0x14));
    for (const double side : {-EYE_GAP, EYE_GAP})
        painter.drawEllipse(QPointF(FACE_CENTRE.x() + side, EYE_HEIGHT), EYE_RADIUS, EYE_RADIUS);
    painter.setPen(QPen(QColor(0x9A, 0x3B, 0x2E), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock; 200 to 340
    // degrees is the bottom of the oval, a smile.
    painter.drawArc(QRectF(FACE_CENTRE.x() - 11, 98, 22, 14), 200 * 16, 140 * 16);
    // The hair on top is painted next and would otherwise get the mouth's outline.
    painter.setPen(Qt::NoPen);
}

/// A player's photo: a head and shoulders before a plain ground, their skin, hair and dress chosen by the
/// seed, the hair's style among those of their sex.
QImage portrait(std::uint32_t seed, bool isMale) {
    // Spreads neighbouring ids apart; the multiplier is odd, so no two ids start from the same
    // number. Each pick below moves the dice on, so adding or reordering picks changes the
    // existing faces.
    std::uint32_t dice = seed * 2'654'435'761U;
    const QColor ground = QColor::fromRgb(pick(dice, GROUNDS));
    const QColor skin = QColor::fromRgb(pick(dice, SKINS));
    const QColor hair = QColor::fromRgb(pick(dice, HAIRS));
    const QColor cloth = QColor::fromRgb(pick(dice, CLOTHES));
    const Hair style = isMale ? pick(dice, MALE_HAIR_STYLES) : pick(dice, FEMALE_HAIR_STYLES);

    QImage image(SIZE, SIZE, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QRadialGradient light(QPointF(SIZE / 2.0, SIZE * 0.35), SIZE * 0.8);
    light.setStops({{0, ground.lighter(130)}, {1, ground.darker(125)}});
    // A new QImage starts with undefined pixels, so the ground has to cover all of it.
    painter.fillRect(image.rect(), light);
    paintHairBehind(painter, style, hair);
    painter.setBrush(cloth);
    painter.drawRoundedRect(SHOULDERS, 50, 40);
    paintFace(painter, skin);
    paintHairOnTop(painter, style, hair);
    // The painter is still alive when the image is returned, so it has to let go of it first.
    painter.end();
    return image;
}

/// The photo "<number>.png" of the player with that user id.
std::optional<QByteArray> photo(World& world, const QString& name) {
    // Takes what stands before the first dot: "12.png" gives 12. Text that is no number gives 0,
    // which has no photo.
    const uint number = name.section('.', 0, 0).toUInt();
    if (number == 0) {
        return std::nullopt;
    }
    const Account* account = world.account(Uid(number));
    // An id without an account still gets a portrait, with a man's hair.
    return pngOf(portrait(number, !account || account->isMale));
}

} // namespace

void addPhotos(Site& site) {
    site.folder("images/photos/",
                [&world = site.world()](const QString& name) { return photo(world, name); });
}

} // namespace cardora::devserver
