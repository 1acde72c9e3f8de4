#include "platform/core/Faults.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Drawable.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Canvas.h"
#include "platform/display/paint/Renderer.h"
#include "platform/motion/MovieClip.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "tests/support/StageTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

namespace cardora {
namespace {

constexpr QSize SCREEN{200, 120};

// The painter blends the ends of a row and its middle by different code, which rounds differently.
constexpr int BLEND_ROUNDING = 2;

// Antialiasing and smooth sampling fade an outline's pixels a little differently.
constexpr int OUTLINE_ROUNDING = 24;

class Painting : public StageTest {
public:
    Painting() { stage().setStageSize(SCREEN); }

    /// Paints as the window does, until nothing is left to paint, and where `late` lies. Returns the number
    /// of pixels painted.
    int paintChanges(const QRegion& late = {}) {
        int pixels = 0;
        QPainter painter(&screen);
        for (const QRect& rect : late)
            _renderer.paint(painter, rect);
        while (stage().needsPaint()) {
            for (const QRect& rect : _renderer.prepareFrame()) {
                _renderer.paint(painter, rect);
                pixels += rect.width() * rect.height();
            }
        }
        return pixels;
    }

    /// Paints one frame as the window does, whatever it leaves to paint. Returns the number of pixels
    /// painted.
    int paintFrame() {
        int pixels = 0;
        QPainter painter(&screen);
        for (const QRect& rect : _renderer.prepareFrame()) {
            _renderer.paint(painter, rect);
            pixels += rect.width() * rect.height();
        }
        return pixels;
    }

    /// Paints as the window does on the CPU, each frame's rectangles at once in bands, until nothing is left
    /// to paint.
    void paintChangesInBands(QImage& on) {
        QPainter painter(&on);
        while (stage().needsPaint())
            _renderer.paintInBands(painter, _renderer.prepareFrame());
    }

    /// Records a frame, and gives the rectangles in which it is to be painted.
    std::vector<QRect> prepareFrame() { return _renderer.prepareFrame(); }

    /// Paints the frame recorded last in `rect` of `on`.
    void paintOn(QImage& on, const QRect& rect) {
        QPainter painter(&on);
        _renderer.paint(painter, rect);
    }

    /// Records a frame and leaves it to be painted with the next, as a window that is late to paint does.
    /// Returns where it is to be painted.
    QRegion prepareOnly() {
        QRegion region;
        for (const QRect& rect : _renderer.prepareFrame())
            region += rect;
        return region;
    }

    [[nodiscard]] Color colorAt(int x, int y) const { return stage().snapshot().pixel(x, y) & WHITE; }

    [[nodiscard]] qsizetype backdropBytes() const { return _renderer.backdropBytes(); }

    QImage screen{SCREEN, QImage::Format_RGB32};

private:
    Renderer _renderer;
};

// A white picture of 12 pixels with a red corner of 4.
Ref<Texture> cornered() {
    QImage image = Bitmaps::transparent({12, 12});
    image.fill(Qt::white);
    QPainter(&image).fillRect(0, 0, 4, 4, Qt::red);
    return Texture::fromImage(image);
}

// A pop-up's panel of 90 by 70: opaque, with rounded clear corners and a red stripe in its opaque middle.
Ref<Texture> panel() {
    QImage fill({90, 70}, QImage::Format_RGB32);
    fill.fill(Qt::darkBlue);
    QPainter(&fill).fillRect(30, 30, 30, 6, Qt::red);
    return Texture::fromImage(Bitmaps::rounded(fill, fill.size(), 12));
}

int largestDifference(const QImage& first, const QImage& second) {
    int largest = 0;
    for (qsizetype byte = 0; byte < first.sizeInBytes(); ++byte)
        largest = std::max(largest, std::abs(first.constBits()[byte] - second.constBits()[byte]));
    return largest;
}

void changeAtRandom(const Ref<Image>& image, Random& random) {
    switch (random.below(8)) {
    case 0: image->setPosition(random.unit() * SCREEN.width(), random.unit() * SCREEN.height()); break;
    case 1: image->setScale(0.5 + 3 * random.unit()); break;
    case 2: image->setAlpha(random.unit()); break;
    case 3: image->setColor(Color(random.below(WHITE))); break;
    case 4: image->setClipRect(QRectF(0, 0, random.between(4, 12), 12)); break;
    case 5: stage().addChildAt(image, random.below(stage().numChildren())); break;
    case 6: image->setRotation(random.unit() * 2 * M_PI); break;
    default: image->removeFromParent(); break;
    }
}

// Pictures drawn on, in place, are among those that change.
TEST_F(Painting, RepaintingOnlyTheChangesGivesTheWholePicture) {
    const auto texture = cornered();
    std::vector<Ref<Image>> images;
    while (images.size() < 30)
        images.push_back(stage().add<Image>(texture));
    std::vector<Ref<RenderTexture>> canvases;
    while (canvases.size() < 3) {
        canvases.push_back(make<RenderTexture>(QSizeF(16, 16)));
        images.push_back(stage().add<Image>(canvases.back()));
    }

    // Panels hide what changes beneath them, until they move or fade.
    for (int panels = 0; panels < 3; ++panels)
        images.push_back(stage().add<Image>(panel()));

    Random random(7);
    Quad brush(3, 3);
    for (int frame = 0; frame < 400; ++frame) {
        for (int change = random.between(1, 3); change > 0; --change)
            changeAtRandom(random.pick(images), random);
        brush.setPosition(random.below(16), random.below(16));
        brush.setColor(Color(random.below(WHITE)));
        brush.setBlendMode(random.below(2) == 0 ? BlendMode::Normal : BlendMode::Erase);
        random.pick(canvases)->draw(brush);
        paintChanges();
        ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "frame " << frame;
    }
}

/// A picture that counts how often it is asked to draw itself.
class AskedPicture : public Image {
public:
    using Image::Image;

    void render(Canvas& canvas) override {
        ++asked;
        Image::render(canvas);
    }

    int asked = 0;
};

void changeGroupAtRandom(Sprite& group, Random& random) {
    switch (random.below(4)) {
    case 0: group.setPosition(random.between(-20, 20), random.between(-20, 20)); break;
    case 1: group.setAlpha(random.below(3) == 0 ? 1 : random.unit()); break;
    case 2:
        group.setClipRect(random.below(2) == 0
                              ? std::nullopt
                              : std::optional(QRectF(0, 0, random.between(40, SCREEN.width()),
                                                     random.between(30, SCREEN.height()))));
        break;
    default: group.setRotation(random.below(2) == 0 ? 0 : random.unit()); break;
    }
}

// Containers keep the commands of the parts of the tree that did not change, which are not compared with the
// frame before's either. A change deep within, a container moved, faded, clipped or turned, a picture moved
// to another container, one drawn on in place and all beneath a glowing container show in the frame that
// follows.
TEST_F(Painting, KeptPartsOfTheTreeFollowEveryChangeWithin) {
    const auto texture = cornered();
    std::vector<Ref<Sprite>> groups;
    std::vector<Ref<Image>> images;
    for (int outer = 0; outer < 3; ++outer) {
        groups.push_back(stage().add<Sprite>());
        for (int inner = 0; inner < 2; ++inner) {
            const auto nested = groups[std::size_t(outer * 3)]->add<Sprite>();
            groups.push_back(nested);
            for (int picture = 0; picture < 4; ++picture)
                images.push_back(nested->add<Image>(texture));
        }
    }
    const auto canvas = make<RenderTexture>(QSizeF(16, 16));
    images.push_back(groups.back()->add<Image>(canvas));
    // A glow lies beneath all that its container draws.
    groups[3]->setGlow(0x00FF00);

    Random random(11);
    for (const auto& image : images)
        image->setPosition(random.unit() * SCREEN.width(), random.unit() * SCREEN.height());
    Quad brush(3, 3);
    for (int frame = 0; frame < 300; ++frame) {
        switch (random.below(4)) {
        case 0: changeAtRandom(random.pick(images), random); break;
        case 1: changeGroupAtRandom(*random.pick(groups), random); break;
        case 2: random.pick(groups)->addChild(random.pick(images)); break;
        default:
            brush.setPosition(random.below(16), random.below(16));
            brush.setColor(Color(random.below(WHITE)));
            canvas->draw(brush);
            break;
        }
        paintChanges();
        ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "frame " << frame;
    }
}

// A picture whose part of the tree stays the same is not asked to draw itself again while one beside it
// moves.
TEST_F(Painting, APictureIsNotAskedToDrawAgainWhileItsPartOfTheTreeStaysTheSame) {
    const auto still = stage().add<Sprite>()->add<AskedPicture>(cornered());
    const auto moving = stage().add<Sprite>()->add<AskedPicture>(cornered());
    paintChanges();
    const int stillAsked = still->asked;
    const int movingAsked = moving->asked;
    for (int frame = 1; frame <= 10; ++frame) {
        moving->setX(frame);
        paintFrame();
    }
    EXPECT_EQ(still->asked, stillAsked);
    EXPECT_EQ(moving->asked, movingAsked + 10);
}

// What lies beneath a shade over the whole screen is kept as a picture where what lies above it changes, and
// must follow every change; now and then all of it changes, as a screen that fades in, or the screen is
// painted whole, and a pop-up fades in or out.
TEST_F(Painting, UnderAShadeWhatChangesAboveAndBeneathItShows) {
    const auto texture = cornered();
    const auto fading = stage().add<Quad>(SCREEN.width(), SCREEN.height(), 0x2060A0);
    std::vector<Ref<Image>> images;
    while (images.size() < 15)
        images.push_back(stage().add<Image>(texture));
    images.push_back(stage().add<Image>(panel()));
    const auto shade = stage().add<Quad>(SCREEN.width(), SCREEN.height(), BLACK);
    shade->setAlpha(0.6);
    // Pop-ups over the shade, whose panels hide what changes beneath until they move or go.
    std::vector<Ref<Image>> popUps;
    for (int panels = 0; panels < 2; ++panels)
        popUps.push_back(stage().add<Image>(panel()));
    while (images.size() < 31)
        images.push_back(stage().add<Image>(texture));

    Random random(11);
    QRegion late;
    for (int frame = 0; frame < 400; ++frame) {
        for (int change = random.between(1, 3); change > 0; --change)
            changeAtRandom(random.pick(images), random);
        // A picture that comes up beneath the shade, over all else there, as a tip beneath a pop-up.
        if (const auto& image = random.pick(images); random.below(6) == 0)
            stage().addChildAt(image, stage().childIndex(*shade));
        if (random.below(10) == 0)
            shade->setAlpha(random.unit());
        if (random.below(20) == 0)
            shade->setVisible(!shade->isVisible());
        if (random.below(12) == 0)
            fading->setAlpha(random.unit());
        if (random.below(25) == 0)
            stage().repaintWhole();
        if (const auto& popUp = random.pick(popUps); random.below(10) == 0)
            popUp->setPosition(random.below(SCREEN.width()) - 45, random.below(SCREEN.height()) - 35);
        else if (random.below(15) == 0)
            popUp->setVisible(!popUp->isVisible());
        else if (random.below(12) == 0)
            popUp->setAlpha(random.below(2) == 0 ? 1 : random.unit());
        if (random.below(8) == 0) {
            late += prepareOnly();
            continue;
        }
        paintChanges(std::exchange(late, {}));
        ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "frame " << frame;
    }
}

// The screen beneath a shade that comes is kept as the screen shows it, not painted again: a pixel that the
// screen shows otherwise than the pictures would is what the shade dims wherever the pop-up leaves.
TEST_F(Painting, TheScreenBeneathAShadeThatComesIsKeptAsItIsShown) {
    stage().add<Quad>(SCREEN.width(), SCREEN.height(), WHITE);
    const auto shade = stage().add<Quad>(SCREEN.width(), SCREEN.height(), BLACK);
    shade->setVisible(false);
    const auto popUp = stage().add<Image>(panel());
    popUp->setVisible(false);
    paintChanges();
    screen.setPixel(150, 100, qRgb(255, 0, 0));

    shade->setAlpha(0.5);
    shade->setVisible(true);
    popUp->setVisible(true);
    popUp->setPosition(100, 40);
    paintChanges();
    popUp->setX(0);
    paintChanges();
    EXPECT_EQ(qGreen(screen.pixel(150, 100)), 0) << "kept as shown";
    EXPECT_NEAR(qRed(screen.pixel(150, 100)), qRed(screen.pixel(151, 100)), BLEND_ROUNDING) << "and dimmed";
}

// A window may paint two frames at once, or none of a frame in which a shade came: what lies beneath the
// shade is what the pictures show, not what the screen showed.
TEST_F(Painting, AShadeThatComesWhileTheWindowIsLateToPaintKeepsWhatLiesBeneath) {
    stage().add<Quad>(SCREEN.width(), SCREEN.height(), WHITE);
    const auto chip = stage().add<Image>(cornered());
    const auto shade = stage().add<Quad>(SCREEN.width(), SCREEN.height(), BLACK);
    shade->setAlpha(0.5);
    const auto popUp = stage().add<Image>(panel());
    const auto open = [&](bool isOpen) {
        shade->setVisible(isOpen);
        popUp->setVisible(isOpen);
        popUp->setPosition(100, 40);
    };
    const auto expectAllShown = [&](const char* when) {
        EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << when;
        popUp->setX(0);
        paintChanges();
        EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING)
            << when << ", the pop-up moved";
        open(false);
        paintChanges();
    };
    open(false);
    paintChanges();

    chip->setPosition(60, 30);
    QRegion late = prepareOnly();
    open(true);
    late += prepareOnly();
    paintChanges(late);
    expectAllShown("the frame before was painted late");

    open(true);
    late = prepareOnly();
    chip->setX(62);
    late += prepareOnly();
    paintChanges(late);
    expectAllShown("the frame of the shade was painted late");
}

// Beneath a shade the screen is kept only where what lies above the shade changes and lets it show: not
// beneath a panel that fades in, which soon hides it, nor where a picture that faded out has gone, but round
// a picture that turns over the shade.
TEST_F(Painting, BeneathAShadeTheScreenIsKeptOnlyWhereWhatIsAboveChanges) {
    stage().add<Quad>(SCREEN.width(), SCREEN.height(), WHITE);
    const auto chip = stage().add<Image>(cornered());
    paintChanges();
    const auto shade = stage().add<Quad>(SCREEN.width(), SCREEN.height(), BLACK);
    shade->setAlpha(0.5);
    const auto panel = stage().add<Quad>(100, 60, 0x203050);
    panel->setPosition(50, 30);
    for (double alpha = 0.5; alpha <= 1; alpha += 0.1) {
        panel->setAlpha(std::min(alpha, 1.0));
        chip->setX(chip->x() + 3);
        paintChanges();
        ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "faded to " << alpha;
    }
    EXPECT_EQ(backdropBytes(), 0) << "beneath the panel";

    // The picture of a screen that was left fades out over the shade, and goes.
    QImage left(SCREEN, QImage::Format_RGB32);
    left.fill(Qt::darkGreen);
    const auto leaving = stage().add<Image>(Texture::fromImage(left));
    for (double alpha = 0.3; alpha > 0; alpha -= 0.1) {
        leaving->setAlpha(alpha);
        paintChanges();
    }
    leaving->removeFromParent();
    paintChanges();
    ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "the picture gone";
    EXPECT_EQ(backdropBytes(), 0) << "once the picture over the shade has gone";

    const auto spinner = stage().add<Image>(cornered());
    spinner->setPosition(20, 20);
    for (int turn = 0; turn < 8; ++turn) {
        spinner->setRotation(turn * 0.4);
        chip->setY(turn * 4);
        paintChanges();
        ASSERT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "turn " << turn;
    }
    EXPECT_GT(backdropBytes(), 0) << "round the turning picture";
    EXPECT_LT(backdropBytes(), SCREEN.width() * SCREEN.height() * 4 / 2) << "round the turning picture";

    shade->removeFromParent();
    paintChanges();
    EXPECT_EQ(backdropBytes(), 0) << "once the shade has gone";
}

// The bands of a frame's rectangles, large together, are painted side by side, each on its own rows of the
// screen, beneath a shade and from its backdrop as one after another would be.
TEST_F(Painting, BandsPaintedSideBySideGiveTheWholePicture) {
    constexpr QSize LARGE{960, 540};
    stage().setStageSize(LARGE);
    QImage large(LARGE, QImage::Format_RGB32);
    const auto texture = cornered();
    stage().add<Quad>(LARGE.width(), LARGE.height(), 0x2060A0);
    std::vector<Ref<Image>> images;
    while (images.size() < 40)
        images.push_back(stage().add<Image>(texture));
    const auto shade = stage().add<Quad>(LARGE.width(), LARGE.height(), BLACK);
    shade->setAlpha(0.6);
    const auto popUp = stage().add<Image>(panel());
    popUp->setScale(4);
    const auto spinner = stage().add<Image>(texture);
    spinner->setScale(8);

    Random random(5);
    for (int frame = 0; frame < 60; ++frame) {
        for (const auto& image : images) {
            if (random.below(3) == 0)
                image->setPosition(random.unit() * LARGE.width(), random.unit() * LARGE.height());
        }
        spinner->setRotation(frame * 0.3);
        spinner->setPosition(random.unit() * LARGE.width(), random.unit() * LARGE.height());
        popUp->setAlpha(std::min(1.0, 0.5 + (frame % 15) * 0.05));
        if (frame % 15 == 0) {
            shade->setVisible(!shade->isVisible());
            popUp->setPosition(random.below(LARGE.width() / 2), random.below(LARGE.height() / 2));
        }
        if (frame % 10 == 0)
            stage().repaintWhole();
        paintChangesInBands(large);
        ASSERT_LE(largestDifference(large, stage().snapshot()), OUTLINE_ROUNDING) << "frame " << frame;
    }
}

// A tip with a shade of its own that comes up beneath a pop-up's shade dims the screen around the pop-up
// once more, and beneath the pop-up once it moves.
TEST_F(Painting, ATipThatComesBeneathAPopUpDimsAllThatLiesBeneathIt) {
    stage().add<Quad>(SCREEN.width(), SCREEN.height(), WHITE);
    stage().add<Image>(cornered())->setPosition(10, 10);
    paintChanges();
    const auto shade = stage().add<Quad>(SCREEN.width(), SCREEN.height(), BLACK);
    shade->setAlpha(0.5);
    const auto popUp = stage().add<Quad>(100, 60, 0x203050);
    popUp->setPosition(50, 30);
    paintChanges();

    const auto tip = make<Quad>(SCREEN.width(), SCREEN.height(), 0x1A1A1A);
    tip->setAlpha(0.5);
    stage().addChildAt(tip, stage().childIndex(*shade));
    paintChanges();
    EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING);
    popUp->setPosition(0, 0);
    paintChanges();
    EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << "where the pop-up was";
}

// A change beneath a pop-up shows only around it, and what the pop-up hides is not painted, even where a
// change above it touches two sides at once.
TEST_F(Painting, AChangeBeneathAPopUpPaintsOnlyAroundIt) {
    constexpr Color POP_UP = 0x203050;
    const auto beneath = stage().add<Quad>(SCREEN.width(), SCREEN.height(), WHITE);
    stage().add<Quad>(160, 80, POP_UP)->setPosition(20, 20);
    const auto corner = stage().add<Quad>(20, 20, 0xFF0000);
    corner->setPosition(10, 10);
    paintChanges();
    const QPoint hidden(100, 60);
    screen.setPixel(hidden, qRgb(255, 0, 255));

    beneath->setColor(0x808080);
    corner->setX(12);
    paintChanges();
    EXPECT_EQ(screen.pixel(hidden), qRgb(255, 0, 255)) << "painted beneath the pop-up";
    screen.setPixel(hidden, POP_UP | 0xFF000000);
    EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING);
}

TEST_F(Painting, AStillScreenPaintsNothingAndASmallChangeLittle) {
    const auto chip = stage().add<Quad>(10, 10);
    paintChanges();
    frames(5);
    EXPECT_EQ(paintChanges(), 0);
    chip->setX(5);
    EXPECT_EQ(paintChanges(), 15 * 10);
}

TEST_F(Painting, APictureDrawnOnInPlaceRepaintsOnlyWhereItChanged) {
    const auto texture = make<RenderTexture>(QSizeF(40, 40));
    Quad brush(40, 40);
    texture->draw(brush);
    stage().add<Image>(texture)->setPosition(20, 10);
    paintChanges();

    brush.setSize(3, 2);
    brush.setPosition(30, 5);
    brush.setBlendMode(BlendMode::Erase);
    texture->draw(brush);
    EXPECT_EQ(paintChanges(), 3 * 2);
    EXPECT_EQ(screen.pixel(50, 15) & WHITE, BLACK);
    EXPECT_EQ(screen.pixel(49, 15) & WHITE, WHITE);
}

// A countdown's frame is rubbed out a little in each frame while its tint holds for seconds at a time: what
// shows is the picture as it now is, tinted, whether the tint held, changed or came back.
TEST_F(Painting, APictureDrawnOnUnderATintShowsItsPixelsTinted) {
    const auto texture = make<RenderTexture>(QSizeF(40, 30));
    Quad paint(40, 30);
    paint.setAlpha(0.8);
    texture->draw(paint);
    const auto frame = stage().add<Image>(texture);
    Quad eraser(3, 2);
    eraser.setBlendMode(BlendMode::Erase);
    eraser.setAlpha(0.6);
    const Color tints[] = {0x00FF00, 0x00FF00, 0x00FF00, 0x10FF00, 0x20FF00, 0x20FF00, 0x00FF00, 0x00FF00};
    for (int step = 0; step < int(std::size(tints)); ++step) {
        frame->setColor(tints[step]);
        eraser.setPosition(step * 4, step % 3 * 9);
        texture->draw(eraser);
        paintChanges();
        const QImage pixels = texture->source();
        EXPECT_EQ(texture->pixels(pixels.size(), tints[step]), Bitmaps::tinted(pixels, tints[step]))
            << "step " << step;
        EXPECT_NE(screen.pixel(step * 4 + 1, step % 3 * 9), screen.pixel(step * 4 + 1, step % 3 * 9 + 2))
            << "rubbed out where the row beneath is not, at step " << step;
    }
}

// A countdown's frame round a seat is tinted anew in each frame, so that all of its pixels change, and comes
// and fades, but only its rim shows: the box is painted along the rim, to the very pixels of the whole box
// painted at once, over translucent pictures.
TEST_F(Painting, AFrameWhoseMiddleIsClearRepaintsOnlyItsRimToThePixelsOfItsWholeBox) {
    constexpr QRect BOX{13, 7, 150, 100};
    constexpr int RIM = 5;
    stage().add<Image>(cornered())->setSize(SCREEN.width(), SCREEN.height());
    QImage veil = Bitmaps::transparent(SCREEN);
    for (int y = 0; y < SCREEN.height(); ++y) {
        for (int x = 0; x < SCREEN.width(); ++x)
            veil.setPixel(x, y, qPremultiply(qRgba(x * 7, y * 5, 99, 40 + (x * 13 + y * 3) % 180)));
    }
    stage().add<Image>(Texture::fromImage(veil));

    struct Case {
        const char* change;
        std::function<void(Image&, RenderTexture&, int step)> make;
    };
    const Case cases[] = {
        {"tinted anew and rubbed out a little",
         [](Image& frame, RenderTexture& texture, int step) {
             frame.setColor(Color(0x00FF00 + step * 0x0B0000));
             Quad brush(3, RIM);
             brush.setBlendMode(BlendMode::Erase);
             brush.setPosition(20 + 3 * step, 0);
             texture.draw(brush);
         }},
        {"fading", [](Image& frame, RenderTexture&, int step) { frame.setAlpha(0.7 - 0.03 * step); }},
        {"coming and going",
         [](Image& frame, RenderTexture&, int step) {
             if (step % 2 == 0)
                 stage().addChild(refTo(&frame));
             else
                 frame.removeFromParent();
         }},
    };
    for (const Case& test : cases) {
        const auto texture = make<RenderTexture>(QSizeF(BOX.size()));
        Quad brush(BOX.width(), BOX.height());
        brush.setAlpha(0.55);
        texture->draw(brush);
        brush.setAlpha(1);
        brush.setSize(BOX.width() - 2 * RIM, BOX.height() - 2 * RIM);
        brush.setPosition(RIM, RIM);
        brush.setBlendMode(BlendMode::Erase);
        texture->draw(brush);
        const auto frame = stage().add<Image>(texture);
        frame->setPosition(BOX.topLeft());
        frame->setAlpha(0.7);
        paintChanges();

        for (int step = 1; step <= 20; ++step) {
            test.make(*frame, *texture, step);
            QImage whole = screen;
            QRect all;
            int pixels = 0;
            for (const QRect& rect : prepareFrame()) {
                paintOn(screen, rect);
                all |= rect;
                pixels += rect.width() * rect.height();
            }
            paintOn(whole, all);
            ASSERT_EQ(all, BOX) << test.change << ", step " << step;
            ASSERT_EQ(screen, whole) << test.change << ", step " << step;
            EXPECT_LT(pixels, BOX.width() * BOX.height() / 2) << test.change << ", step " << step;
        }
        frame->removeFromParent();
        paintChanges();
    }
}

TEST_F(Painting, TurnedAndMirroredPicturesLandWhereTheirTransformPutsThem) {
    const auto image = stage().add<Image>(cornered());
    struct Case {
        QPointF position;
        double rotation;
        double scaleX;
        QPoint red, white, black;
    };
    for (const auto& [position, rotation, scaleX, red, white, black] : {
             Case{{100, 0}, 0, -1, {98, 1}, {90, 1}, {101, 1}},
             Case{{50, 50}, M_PI, 1, {48, 48}, {40, 40}, {51, 51}},
             Case{{70, 10}, M_PI / 2, 1, {68, 12}, {60, 20}, {71, 12}},
         }) {
        for (const bool again : {false, true}) {
            image->setPosition(position);
            image->setRotation(rotation);
            image->setScaleX(scaleX);
            EXPECT_EQ(colorAt(red.x(), red.y()), 0xFF0000u) << position.x() << (again ? ", again" : "");
            EXPECT_EQ(colorAt(white.x(), white.y()), WHITE) << position.x();
            EXPECT_EQ(colorAt(black.x(), black.y()), BLACK) << position.x();
            image->setPosition(0, 0);
            image->setRotation(0);
            image->setScaleX(1);
            (void)stage().snapshot();
        }
    }
}

// A turned picture is drawn in a frame of clear pixels instead of with the painter's antialiasing, and its
// outline is as smooth, whether or not its own rim is clear. One taller than a band of rows is drawn band by
// band, and shows no seam.
TEST_F(Painting, TurnedPicturesHaveSmoothOutlines) {
    const QImage opaque = cornered()->pixels({40, 40});
    QImage rimmed = Bitmaps::transparent({42, 42});
    QPainter(&rimmed).drawImage(1, 1, opaque);
    const QImage tall = cornered()->pixels({24, 150});
    for (const auto& [picture, rim] :
         {std::pair(rimmed, "clear"), std::pair(opaque, "opaque"), std::pair(tall, "tall, opaque")}) {
        const auto image = stage().add<Image>(Texture::fromImage(picture));
        image->setPosition(100, 20);
        image->setRotation(0.5);

        QImage expected(SCREEN, QImage::Format_RGB32);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(image->transform());
        painter.drawImage(0, 0, picture);
        painter.end();
        EXPECT_LE(largestDifference(stage().snapshot(), expected), OUTLINE_ROUNDING) << rim << " rim";
        image->removeFromParent();
    }
}

TEST_F(Painting, SlicedCornersKeepTheirSize) {
    stage().add<NineSliceImage>(cornered(), QRectF(4, 4, 4, 4))->setSize(100, 100);
    EXPECT_EQ(colorAt(3, 3), 0xFF0000u);
    EXPECT_EQ(colorAt(4, 4), WHITE);
    EXPECT_EQ(colorAt(99, 99), WHITE);
    EXPECT_EQ(colorAt(100, 99), BLACK);
}

// While it grows, a sliced picture goes to the screen slice by slice, and looks as its raster does.
TEST_F(Painting, ASlicedPictureThatGrowsLooksAsItsRasterDoes) {
    QImage shaded({12, 12}, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x)
            shaded.setPixel(x, y, qRgb(x * 20, y * 20, 255 - x * 10));
    }
    const auto sliced = stage().add<NineSliceImage>(Texture::fromImage(shaded), QRectF(4, 4, 4, 4));
    sliced->setPosition(10, 10);
    sliced->setSize(40, 30);
    paintChanges();
    for (int frame = 1; frame <= 12; ++frame) {
        sliced->setSize(40 + 11 * frame, 30 + 7 * frame);
        paintFrame();
        EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING) << frame;
    }
    EXPECT_TRUE(stage().needsPaint()) << "the frame after it stops rasterises it";
    EXPECT_GT(paintChanges(), 0);
    EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING);
}

/// A pop-up's panel of 24 by 48 with rounded corners, whose middle is plain, shaded from top to bottom or
/// striped across.
Ref<Texture> panelWithMiddle(const std::string& middle) {
    QImage image = Bitmaps::transparent({24, 48});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::yellow, 1.4));
    QLinearGradient shade(0, 14, 0, 34);
    shade.setColorAt(0, QColor(0x24497C));
    shade.setColorAt(1, middle == "shaded" ? QColor(0x162D52) : QColor(0x24497C));
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.7, 0.7, -0.7, -0.7), 9, 9);
    if (middle == "striped")
        painter.fillRect(11, 0, 1, 48, Qt::red);
    return Texture::fromImage(image);
}

class WholeNineSlice : public NineSliceImage {
public:
    using NineSliceImage::NineSliceImage;
    using NineSliceImage::rasterize;
};

TEST_F(Painting, ALargePanelIsPaintedAsInOnePieceWhetherItsMiddleIsFilledOrNot) {
    constexpr QSize LARGE{620, 410};
    stage().setStageSize(LARGE + QSize(20, 20));
    // A middle of 2 stretches further across than the painter's quick way goes, as a band across the screen.
    for (const double across : {4, 2}) {
        const QRectF middle(10, 14, across, 20);
        for (const std::string kind : {"plain", "shaded", "striped"}) {
            const auto texture = panelWithMiddle(kind);
            const auto panel = stage().add<NineSliceImage>(texture, middle);
            panel->setPosition(7, 5);
            panel->setSize(LARGE.width(), LARGE.height());

            WholeNineSlice whole(texture, middle);
            whole.setSize(LARGE.width(), LARGE.height());
            QImage expected(stage().localBounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::black);
            QPainter(&expected).drawImage(7, 5, whole.rasterize(LARGE));
            EXPECT_LE(largestDifference(stage().snapshot(), expected), BLEND_ROUNDING)
                << kind << " " << across;

            Canvas canvas(stage().localBounds().toRect());
            canvas.draw(stage());
            const auto commands = canvas.takeCommands();
            const auto fills = std::ranges::count_if(commands, [](const DrawCommand& command) {
                return command.image.isNull() && command.color != BLACK;
            });
            EXPECT_EQ(fills > 0, kind != "striped")
                << kind << " " << across << ": only a middle of plain rows is filled";
            panel->removeFromParent();
        }
    }
}

// The rows of a list show one picture between them; another size or grid is a picture of its own.
TEST_F(Painting, SlicedPicturesOfOneTextureGridAndSizeShareTheirRaster) {
    const auto texture = cornered();
    const auto slicedAt = [&](double y, QSizeF size, QRectF grid = {4, 4, 4, 4}) {
        const auto sliced = stage().add<NineSliceImage>(texture, grid);
        sliced->setPosition(0, y);
        sliced->setSize(size);
        return sliced;
    };
    for (const double y : {0, 30, 60})
        slicedAt(y, {100, 24});
    slicedAt(90, {90, 24});
    slicedAt(90, {100, 24}, {2, 2, 8, 8})->setX(100);
    paintChanges();

    Canvas canvas(stage().localBounds().toRect());
    canvas.draw(stage());
    QSet<qint64> rasters;
    for (const DrawCommand& command : canvas.takeCommands()) {
        if (!command.image.isNull())
            rasters.insert(command.image.cacheKey());
    }
    EXPECT_EQ(rasters.size(), 3) << "three alike, and two of another size and grid";
    EXPECT_EQ(colorAt(3, 63), 0xFF0000u);
    EXPECT_EQ(colorAt(4, 64), WHITE);
}

TEST_F(Painting, TextureCoordinatesAboveOneRepeat) {
    const auto image = stage().add<Image>(cornered());
    image->setSize(36, 12);
    image->setTextureCoordinates({0, 0, 3, 1});
    image->setColor(0x80FFFF);
    EXPECT_EQ(colorAt(25, 1), 0x800000u);
    EXPECT_EQ(colorAt(30, 1), 0x80FFFFu);
}

// A window within the picture, as a reel's strip scrolling through it, shows that part of it.
TEST_F(Painting, TextureCoordinatesWithinOnePictureShowThatPart) {
    const auto image = stage().add<Image>(cornered());
    image->setSize(8, 8);
    image->setTextureCoordinates({0.25, 0.25, 2.0 / 3, 2.0 / 3});
    EXPECT_EQ(colorAt(0, 0), 0xFF0000u);
    EXPECT_EQ(colorAt(1, 1), WHITE);
    image->setTextureCoordinates({0, 0.5, 1.0 / 3, 0.5});
    EXPECT_EQ(colorAt(3, 0), WHITE);
}

TEST_F(Painting, ErasingARenderTextureShowsInItsImages) {
    const auto texture = make<RenderTexture>(QSizeF(20, 20));
    Quad brush(20, 20);
    texture->draw(brush);
    stage().add<Image>(texture);
    EXPECT_EQ(colorAt(15, 5), WHITE);

    brush.setX(10);
    brush.setBlendMode(BlendMode::Erase);
    texture->draw(brush);
    EXPECT_EQ(colorAt(5, 5), WHITE);
    EXPECT_EQ(colorAt(15, 5), BLACK);
}

TEST_F(Painting, APictureIsReadOnceWhileItIsShownAtChangingSizes) {
    QTemporaryDir folder;
    const QString file = folder.filePath("light.png");
    ASSERT_TRUE(cornered()->source().save(file));
    const auto texture = make<Texture>("light", file, QSizeF(12, 12));
    QImage shown = texture->pixels({12, 12});

    // More sizes than the idle forms that a texture keeps, as a light that sweeps round the table asks.
    QFile::remove(file);
    for (const int side : {18, 24, 30, 36, 42, 48})
        EXPECT_EQ(qAlpha(texture->pixels({side, side}).pixel(0, 0)), 255) << side;

    static QStringList faults;
    const auto previous = Faults::setHandler([](const QString& fault) { faults << fault; });
    shown = {};
    texture->trim();
    (void)texture->pixels({54, 54});
    Faults::setHandler(previous);
    EXPECT_EQ(faults, QStringList{"unreadable picture: light"}) << "nothing shows it, so it was let go";
}

// The start-up picture is read on another thread while the game starts: it shows as if read when first drawn,
// and a file that cannot be read is told of there, where faults are heard.
TEST_F(Painting, APictureReadAheadShowsAsOneReadWhenDrawn) {
    QTemporaryDir folder;
    const QString file = folder.filePath("start.png");
    ASSERT_TRUE(cornered()->source().save(file));
    for (const QSize shownAt : {QSize(), QSize(12, 12), QSize(7, 5)}) {
        const auto ahead = make<Texture>("start", file, QSizeF(12, 12));
        ahead->decodeAhead(shownAt);
        const QSize drawnAt = shownAt.isEmpty() ? QSize(12, 12) : shownAt;
        EXPECT_EQ(ahead->pixels(drawnAt), make<Texture>("start", file, QSizeF(12, 12))->pixels(drawnAt));
    }

    static QStringList faults;
    static bool heardElsewhere = false;
    const auto previous = Faults::setHandler([](const QString& fault) {
        faults << fault;
        heardElsewhere = heardElsewhere || QThread::currentThread() != QCoreApplication::instance()->thread();
    });
    const auto missing = make<Texture>("gone", folder.filePath("gone.png"), QSizeF(12, 12));
    missing->decodeAhead();
    QThread::msleep(20);
    const QStringList beforeDrawn = faults;
    (void)missing->pixels({12, 12});
    Faults::setHandler(previous);
    EXPECT_TRUE(beforeDrawn.isEmpty());
    EXPECT_EQ(faults, QStringList{"unreadable picture: gone"});
    EXPECT_FALSE(heardElsewhere);
}

// A face at a table is shown smaller than its file: the file's pixels serve the sizes it takes on its way
// there, and are let go once it has kept one size a while.
TEST_F(Painting, AFilesPixelsAreLetGoOnceThePictureKeepsItsSize) {
    QTemporaryDir folder;
    const QString file = folder.filePath("face.png");
    ASSERT_TRUE(cornered()->source().save(file));
    const auto texture = make<Texture>("face", file, QSizeF(12, 12));
    const QImage shown = texture->pixels({8, 8});
    QFile::remove(file);

    static QStringList faults;
    const auto previous = Faults::setHandler([](const QString& fault) { faults << fault; });
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Texture::nextFrame();
    };
    frames(100);
    (void)texture->pixels({9, 9});
    EXPECT_TRUE(faults.isEmpty()) << "a new size within a while is made from the pixels kept";
    frames(250);
    (void)texture->pixels({10, 10});
    Faults::setHandler(previous);
    EXPECT_EQ(faults, QStringList{"unreadable picture: face"}) << "the file was to be read again";
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 255);
}

// The frames of a clip lie on one sheet, which is read once for all of them while they are read in turn, and
// let go of a while after.
TEST_F(Painting, TheFramesOfOneSheetAreReadFromItOnce) {
    QImage sheet({36, 12}, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < sheet.width(); ++x)
        QPainter(&sheet).fillRect(x, 0, 1, 12, QColor(x * 7, 255 - x * 7, 90));
    QTemporaryDir folder;
    const QString file = folder.filePath("glint.png");
    ASSERT_TRUE(sheet.save(file));
    std::vector<Ref<Texture>> frames;
    for (int frame = 0; frame < 3; ++frame)
        frames.push_back(make<Texture>("glint", file, QSizeF(12, 12), QRect(frame * 12, 0, 12, 12)));

    static QStringList faults;
    const auto previous = Faults::setHandler([](const QString& fault) { faults << fault; });
    EXPECT_EQ(frames[0]->source(), sheet.copy(0, 0, 12, 12));
    QFile::remove(file);
    for (int frame = 1; frame < 3; ++frame)
        EXPECT_EQ(frames[std::size_t(frame)]->source(), sheet.copy(frame * 12, 0, 12, 12)) << frame;
    EXPECT_TRUE(faults.isEmpty());
    for (int frame = 0; frame < 300; ++frame)
        Texture::nextFrame();
    (void)frames[1]->source();
    Faults::setHandler(previous);
    EXPECT_EQ(faults, QStringList{"unreadable picture: glint"}) << "the sheet was let go";
}

// A part of a picture, as the lower part of a background that a wide screen shows, is read alone and shows
// what the whole picture shows there, from a file of either kind or from pixels.
TEST_F(Painting, APartOfAPictureHoldsThePixelsOfThatPartOfTheWhole) {
    QImage whole({40, 30}, QImage::Format_RGB32);
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x)
            whole.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
    }
    QTemporaryDir folder;
    for (const char* kind : {"png", "jpg", ""}) {
        const QString file = folder.filePath(QString("room.") + kind);
        // Measured at half the file's pixels, as a picture for a denser screen.
        const Ref<Texture> texture =
            *kind ? make<Texture>("room", file, QSizeF(20, 15)) : Texture::fromImage(whole, 0.5, "room");
        if (*kind) {
            ASSERT_TRUE(whole.save(file, nullptr, 100));
        }
        const QImage expected = texture->source().copy(4, 10, 30, 20);
        const Ref<Texture> part = texture->cropped({2, 5, 15, 10});
        EXPECT_EQ(part->size(), QSizeF(15, 10)) << kind;
        EXPECT_EQ(part->name(), "room");
        EXPECT_EQ(part->source(), expected) << kind;
    }
}

TEST_F(Painting, ScaledCopiesKeepToOneBudgetAndComeBackTheSame) {
    constexpr qsizetype BUDGET = 256 * 1024;
    const auto previous = Texture::setCopyBudget(BUDGET);
    const auto texture = cornered();
    const QImage held = texture->pixels({100, 100});
    const QImage first = texture->pixels({60, 60}).copy();
    const qint64 dropped = texture->pixels({60, 60}).cacheKey();

    // Other pictures, each at a size of its own in a frame of its own, as a visit through the pages asks.
    std::vector<Ref<Texture>> others;
    const auto showOthers = [&](bool eachInANewFrame) {
        for (int side = 100; side < 112; ++side) {
            if (eachInANewFrame)
                Texture::nextFrame();
            (void)others.emplace_back(cornered())->pixels({side, side});
            if (eachInANewFrame) {
                EXPECT_LE(Texture::copyBytes(), BUDGET) << side;
            }
        }
    };
    showOthers(true);
    EXPECT_EQ(texture->pixels({100, 100}).cacheKey(), held.cacheKey()) << "something holds it";
    const qint64 rebuilt = texture->pixels({60, 60}).cacheKey();
    EXPECT_NE(rebuilt, dropped) << "it was shown longest ago";
    EXPECT_EQ(texture->pixels({60, 60}), first);

    // Shown in this frame, it stays however many copies the frame adds.
    showOthers(false);
    EXPECT_GT(Texture::copyBytes(), BUDGET);
    EXPECT_EQ(texture->pixels({60, 60}).cacheKey(), rebuilt);
    Texture::setCopyBudget(previous);
}

TEST_F(Painting, TurnedPicturesThatTheFramesNoLongerShowAreLetGo) {
    // A card of some 110 kilobytes, turned a little further in each frame as a dealt card is.
    QImage card = Bitmaps::transparent({120, 160});
    card.fill(Qt::white);
    const auto image = stage().add<Image>(Texture::fromImage(card));
    image->setPosition(100, 60);
    image->setPivot({60, 80});
    const auto turned = [&](int step) {
        image->setRotation(0.01 * step);
        paintChanges();
        return Canvas::placedKilobytes();
    };
    const qsizetype one = turned(1);
    for (int step = 2; step < 40; ++step)
        EXPECT_LE(turned(step), 1024 + 2 * one) << step;

    // One that keeps its place is kept, and copied as it stands while other things change.
    const auto dot = stage().add<Quad>(1, 1);
    for (int frame = 0; frame < 10; ++frame) {
        dot->setX(frame);
        EXPECT_LE(paintChanges(), 2) << frame;
    }
}

// A card turned a little further in each frame, under a pop-up's panel or beside it, is drawn where it shows
// and nowhere else, and placed once, when it stops.
TEST_F(Painting, ATurnedPictureIsPlacedOnlyOnceItComesToRest) {
    QImage card = Bitmaps::transparent({20, 30});
    card.fill(Qt::white);
    const auto image = stage().add<Image>(Texture::fromImage(card));
    image->setPivot({10, 15});
    const auto cover = stage().add<Image>(panel());
    cover->setPosition(10, 10);
    paintChanges();
    for (const auto& [place, isHidden] :
         {std::pair(QPointF(55, 45), true), std::pair(QPointF(150, 60), false)}) {
        image->setPosition(place);
        image->setRotation(0);
        paintChanges();
        const qsizetype placedBefore = Canvas::placedKilobytes();
        for (int step = 1; step <= 10; ++step) {
            image->setRotation(0.05 * step);
            const int painted = paintFrame();
            EXPECT_EQ(Canvas::placedKilobytes(), placedBefore) << step;
            if (isHidden) {
                EXPECT_EQ(painted, 0) << step;
            } else {
                EXPECT_GT(painted, 0) << step;
            }
        }
        EXPECT_TRUE(stage().needsPaint()) << "the frame after it stops places it";
        paintFrame();
        EXPECT_GT(Canvas::placedKilobytes(), placedBefore);
        EXPECT_FALSE(stage().needsPaint());
        EXPECT_LE(largestDifference(screen, stage().snapshot()), BLEND_ROUNDING);
    }
}

/// A picture of 100 pixels a side that tells what it was rasterised at.
class CountedPicture : public Drawable {
public:
    [[nodiscard]] QRectF localBounds() const override { return {0, 0, 100, 100}; }

    std::vector<QSize> rasters;

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override {
        const_cast<CountedPicture*>(this)->rasters.push_back(pixels);
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// Growing by a tenth of a pixel a frame, a picture keeps each whole size for some frames, and is stretched
// from the raster of its own size all the same until it stops.
TEST_F(Painting, APictureThatGrowsSlowlyIsRasterisedOnlyWhenItStops) {
    const auto picture = stage().add<CountedPicture>();
    paintChanges();
    picture->rasters.clear();
    for (int frame = 1; frame <= 30; ++frame) {
        picture->setScale(1 + 0.001 * frame);
        paintFrame();
    }
    paintChanges();
    EXPECT_EQ(picture->rasters, std::vector{QSize(103, 103)});
}

// A pop-up put away and shown again draws what it drew before, but a page turned away from within it, and
// all of it once it lets its pictures go, are rasterised anew.
TEST_F(Painting, APopUpThatKeepsItsPicturesOffStageShowsThemAgainWithoutRasterising) {
    const auto popUp = stage().add<Sprite>();
    popUp->keepPicturesOffStage();
    const auto frame = popUp->add<CountedPicture>();
    const auto page = popUp->add<Sprite>();
    const auto row = page->add<CountedPicture>();
    row->setY(10);
    paintChanges();
    const QImage shown = screen.copy();
    const auto putAwayAndShow = [&] {
        popUp->removeFromParent();
        paintChanges();
        stage().addChild(popUp);
        paintChanges();
        EXPECT_EQ(screen, shown);
    };

    putAwayAndShow();
    EXPECT_EQ(frame->rasters.size(), 1);
    EXPECT_EQ(row->rasters.size(), 1);

    page->removeFromParent();
    paintChanges();
    popUp->addChild(page);
    putAwayAndShow();
    EXPECT_EQ(frame->rasters.size(), 1);
    EXPECT_EQ(row->rasters.size(), 2) << "the page left the stage on its own";

    popUp->removeFromParent();
    popUp->releasePictures();
    stage().addChild(popUp);
    paintChanges();
    EXPECT_EQ(frame->rasters.size(), 2);
    EXPECT_EQ(row->rasters.size(), 3);
    EXPECT_EQ(screen, shown);
}

// Two players' emotes of one kind: their frames' copies stay while either plays, and go with the last once
// the pictures are trimmed, as they are soon after a picture leaves the stage.
TEST_F(Painting, AClipsFramesKeepNoCopiesOnceNoClipShowsThem) {
    constexpr int FRAMES = 4;
    constexpr QSizeF SHOWN{40, 40};
    std::vector<Ref<Texture>> frames;
    for (int frame = 0; frame < FRAMES; ++frame)
        frames.push_back(cornered());
    const qsizetype before = Texture::copyBytes();
    std::vector<Ref<MovieClip>> clips;
    for (const double x : {0, 100}) {
        const auto clip = stage().add<MovieClip>(frames, 10);
        clip->setSize(SHOWN);
        clip->setX(x);
        clip->play();
        clips.push_back(clip);
    }
    for (int frame = 0; frame < FRAMES; ++frame) {
        paintChanges();
        advance(100ms);
    }
    const qsizetype playing = Texture::copyBytes();
    EXPECT_EQ(playing - before, FRAMES * qsizetype(SHOWN.width() * SHOWN.height() * 4));

    clips[0]->removeFromParent();
    for (int frame = 0; frame < FRAMES; ++frame) {
        advance(100ms);
        paintChanges();
        Texture::trimAll();
        EXPECT_EQ(Texture::copyBytes(), playing) << "the other clip shows them still, " << frame;
    }
    clips[1]->removeFromParent();
    paintChanges();
    Texture::trimAll();
    EXPECT_EQ(Texture::copyBytes(), before);
}

// A clip's frames shown at the size of their files show the files' pixels themselves: tidying up while the
// clip plays must not let those go, or each frame of its next lap would be read from its file again.
TEST_F(Painting, AClipShowingItsFramesAtTheirFilesSizeDoesNotReadThemAgain) {
    constexpr int FRAMES = 3;
    QTemporaryDir folder;
    std::vector<Ref<Texture>> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const QString file = folder.filePath(QString("glint%1.png").arg(frame));
        ASSERT_TRUE(cornered()->source().save(file));
        frames.push_back(make<Texture>("glint", file, QSizeF(12, 12)));
    }
    const auto clip = stage().add<MovieClip>(frames, 10);
    clip->play();
    const auto lap = [&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            paintChanges();
            advance(100ms);
        }
    };
    lap();
    for (int frame = 0; frame < FRAMES; ++frame)
        QFile::remove(folder.filePath(QString("glint%1.png").arg(frame)));

    static QStringList faults;
    const auto previous = Faults::setHandler([](const QString& fault) { faults << fault; });
    // As the pictures of the game's sheets are tidied when a page closes.
    for (const auto& frame : frames)
        frame->trim();
    Texture::trimAll();
    for (int frame = 0; frame < 300; ++frame)
        Texture::nextFrame();
    lap();
    Faults::setHandler(previous);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(", ").toStdString();
    EXPECT_EQ(colorAt(0, 0), 0xFF0000u);
}

TEST_F(Painting, AScreenThatFadesOutLetsItsPicturesGoAtOnceAndComesBackTheSame) {
    const auto navigator = stage().add<ScreenNavigator>();
    navigator->setFadeDuration(0.5s);
    const auto table = make<Screen>();
    const auto hall = make<Screen>();
    navigator->addScreen("table", table);
    navigator->addScreen("hall", hall);
    navigator->showScreen("table");
    // Scaled far beyond the screen, so that its copy is large.
    const auto felt = table->add<Image>(cornered());
    felt->setSize(400, 300);
    frames(1);
    paintChanges();
    const QImage shown = screen.copy();
    const qsizetype withTable = Texture::copyBytes();

    navigator->showScreen("hall");
    paintChanges();
    const qsizetype fadingPicture = qsizetype(SCREEN.width()) * SCREEN.height() * 4;
    EXPECT_EQ(Texture::copyBytes(), withTable - 400 * 300 * 4 + fadingPicture);
    EXPECT_TRUE(table->isOnStage()) << "it leaves at the end of the fade";
    EXPECT_EQ(screen, shown) << "the fade begins with the table as it was";

    advance(1s);
    navigator->showScreen("table");
    advance(1s);
    paintChanges();
    EXPECT_EQ(screen, shown);
}

TEST_F(Painting, AGlowLightsTheSurroundingsOnly) {
    const auto quad = stage().add<Quad>(30, 30);
    quad->setPosition(50, 50);
    quad->setGlow(0x00FF00);
    EXPECT_EQ(colorAt(60, 60), WHITE);
    EXPECT_GT(qGreen(colorAt(48, 60)), 40);
    EXPECT_EQ(qRed(colorAt(48, 60)), 0);
}

} // namespace
} // namespace cardora
