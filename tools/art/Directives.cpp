/*
 * Rewrites the elements of art files into pictures and plain SVG while the expander walks a
 * document. Each handler copies its element into the target and then edits that copy in place. A
 * picture puts its size into the scope as "w" and "h", from which the icons, emoji and posed
 * layers inside it take their default size and centre. A clip becomes one picture per frame and
 * also sets "t", the moment at which its layers are posed.
 */
#include "art/Directives.h"

#include "art/Glyphs.h"
#include "art/KeyFrames.h"
#include "art/Raster.h"
#include "markup/Expander.h"

namespace cardora::assets {
namespace {

constexpr double MAX_SIDE = 4096;
constexpr int FRAME_DIGITS = 4;
/// Of the shorter side, the share that a glyph without a size takes.
constexpr double ICON_SHARE = 0.6;
constexpr double EMOJI_SHARE = 1;

QSizeF boxOf(const Scope& scope) {
    return {toNumber(scope.value("w")), toNumber(scope.value("h"))};
}

void fillPicture(Expander& expander, Node source, const Scope& scope, Node picture) {
    within(requiredAttribute(picture, "id"), [&] {
        const QSizeF size = sizeOf(picture);
        Scope inner(&scope);
        inner.set("w", toText(size.width()));
        inner.set("h", toText(size.height()));
        expander.resetUniqueIds();
        expander.expandChildren(source, inner, picture);
    });
}

/// A loop stops one step short of its end, which is its start again.
void expandClip(Expander& expander, Node source, const Scope& scope, Node target) {
    // This copy is the template for the frames. It is taken out at the end, so that only the
    // pictures stay in the target.
    const Node clip = Expander::copyElement(source, scope, target);
    const int frames = qRound(toNumber(requiredAttribute(clip, "frames")));
    const int first = qRound(numberAttribute(clip, "first", 1));
    const int digits = qRound(numberAttribute(clip, "digits", FRAME_DIGITS));
    // With 5 frames, "t" runs 0, 0.25 and so on to 1; in a loop it runs 0, 0.2 and so on to 0.8.
    // The lower bound of 1 keeps a single frame from dividing by zero.
    const double steps = std::max(1, clip.attribute("loop").as_bool() ? frames : frames - 1);
    for (int frame = 0; frame < frames; ++frame) {
        Node picture = target.append_copy(clip);
        picture.set_name("picture");
        // By default the first frame of "coin" is named "coin0001". "first" shifts only this
        // number: "frame" and "t" still start at 0.
        const QString number = QString::number(first + frame).rightJustified(digits, '0');
        setAttribute(picture, "id", requiredAttribute(clip, "id") + number);
        Scope moment(&scope);
        moment.set("frame", QString::number(frame));
        moment.set("t", toText(frame / steps));
        fillPicture(expander, source, moment, picture);
    }
    target.remove_child(clip);
}

/// The layers of a timeline name a picture and are posed by the game; those of a clip are posed here.
void expandLayer(Expander& expander, Node source, const Scope& scope, Node target) {
    const Node layer = Expander::copyElement(source, scope, target);
    Scope inner(&scope);
    // The children must be expanded before the layer is posed, since poseLayer reads the finished
    // keys and then removes them.
    expander.expandChildren(source, inner, layer);
    if (!has(layer, "picture")) {
        poseLayer(layer, toNumber(scope.value("t")), QRectF({}, boxOf(scope)).center());
    }
}

/// Takes "size", "cx" and "cy" off a glyph and returns the square that they describe.
QRectF takeSquare(Node glyph, const Scope& scope, double share) {
    const QSizeF box = boxOf(scope);
    // In a 200 by 100 box, an icon without attributes gets a side of 0.6 × 100 = 60 and is centred
    // on (100, 50), so its square starts at (70, 20).
    const double side = numberAttribute(glyph, "size", share * std::min(box.width(), box.height()));
    QRectF square(0, 0, side, side);
    square.moveCenter(
        {numberAttribute(glyph, "cx", box.width() / 2), numberAttribute(glyph, "cy", box.height() / 2)});
    for (const char* name : {"size", "cx", "cy"}) {
        glyph.remove_attribute(name);
    }
    return square;
}

void expandIcon(Node source, const Scope& scope, Node target) {
    Node icon = Expander::copyElement(source, scope, target);
    setAttribute(icon, "d", iconPath(requiredAttribute(icon, "name"), takeSquare(icon, scope, ICON_SHARE)));
    setAttribute(icon, "fill", attribute(icon, "fill", "#fff"));
    icon.remove_attribute("name");
    icon.set_name("path");
}

void expandEmoji(Node source, const Scope& scope, Node target) {
    Node emoji = Expander::copyElement(source, scope, target);
    const QRectF square = takeSquare(emoji, scope, EMOJI_SHARE);
    // The character travels as hex, which needs no escaping in an attribute, until renderSvg swaps
    // the address for a PNG. The star U+2B50 becomes "emoji:e2ad90".
    setAttribute(emoji, "href",
                 EMOJI_SCHEME + QString::fromLatin1(requiredAttribute(emoji, "char").toUtf8().toHex()));
    setAttribute(emoji, "x", square.x());
    setAttribute(emoji, "y", square.y());
    setAttribute(emoji, "width", square.width());
    setAttribute(emoji, "height", square.height());
    emoji.remove_attribute("char");
    emoji.set_name("image");
}

} // namespace

void addArtDirectives(Expander& expander) {
    // The handlers of pictures, clips and layers keep a reference to the expander, because they
    // call back into it for their children. It must stay in place for as long as they can run.
    expander.addDirective("picture", [&expander](Node source, const Scope& scope, Node target) {
        fillPicture(expander, source, scope, Expander::copyElement(source, scope, target));
    });
    expander.addDirective("clip", std::bind_front(expandClip, std::ref(expander)));
    expander.addDirective("layer", std::bind_front(expandLayer, std::ref(expander)));
    expander.addDirective("icon", expandIcon);
    expander.addDirective("emoji", expandEmoji);
}

QSizeF sizeOf(Node element) {
    const QStringList sides = wordsOf(requiredAttribute(element, "size"));
    // A single number serves for both sides: "64" means 64 by 64.
    const QSizeF size(toNumber(sides.value(0)), toNumber(sides.value(1, sides.value(0))));
    if (std::min(size.width(), size.height()) < 1 || std::max(size.width(), size.height()) > MAX_SIDE) {
        throw BuildError("each side must be from 1 to " + toText(MAX_SIDE));
    }
    return size;
}

} // namespace cardora::assets
