/*
 * Builds the penalty kick's backdrop as one Sprite. goalPlace measures the goal picture against
 * the stage, and composePitch takes that place and adds the parts from back to front, so a later
 * picture covers an earlier one. Symmetric parts exist as one half and are completed by a flipped
 * copy.
 */
#include "features/penalty/PenaltyPitch.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/display/TiledImage.h"

#include <cmath>

namespace cardora {

namespace {

// From here down to GOAL_TOP these are design-pixel distances measured up from the bottom of the
// stage.
constexpr double STANDS_BOTTOM = 460;
constexpr double TABLE_TOP = 540;
constexpr double PITCH_HEIGHT = 422;
constexpr double CUP_TOP = 348;
constexpr double GOAL_TOP = 616;
constexpr double BOX_LINE_FIRST = 252;
constexpr double BOX_LINE_MIDDLE = 4;
constexpr double BOX_LINE_LEFT = 244;
constexpr double BOX_LINE_EXTRA = 228;
constexpr double BOX_LINE_RISE = 12;

// A negative x scale makes the picture extend to the left of its x, so the callers place a flipped
// copy by its right edge.
Ref<Image> mirrored(Sprite& parent, const QString& picture) {
    const auto image = parent.add<Image>(picture);
    image->setScaleX(-image->scaleX());
    return image;
}

void addStands(Sprite& pitch, double W, double H) {
    const double height = H - layoutScale(STANDS_BOTTOM);
    const auto left = pitch.add<Image>("football-field-top-bg");
    // Read before setSize changes it, because the right half's scales are worked out from the
    // unstretched picture.
    const QSizeF stands = left->size();
    // The right half ends at W / 2, so the two extra pixels overlap it and no gap shows in the
    // middle.
    left->setSize(W / 2 + 2, height);
    const auto right = mirrored(pitch, "football-field-top-bg");
    right->setScaleX(-W / 2 / stands.width());
    right->setScaleY(height / stands.height());
    right->setX(W);

    const double top = H - layoutScale(TABLE_TOP);
    const auto table = pitch.add<Image>("football-field-table");
    const double tableWidth = W / layoutScale(PENALTY_DESIGN_WIDTH) * table->width() + 1;
    table->setScaleX(tableWidth / table->width());
    table->setPosition(W - 1 - tableWidth, top);
    const auto tableMirror = mirrored(pitch, "football-field-table");
    tableMirror->setScaleX(-table->scaleX());
    tableMirror->setPosition(tableWidth, top);
}

void addGround(Sprite& pitch, double W, double H, const GoalPlace& goal) {
    const auto ground = pitch.add<TiledImage>("football-field-repeat-texture");
    ground->setSize(W, layoutScale(PITCH_HEIGHT));
    ground->setY(H - layoutScale(PITCH_HEIGHT));

    const auto cup = pitch.add<Image>("football-world-cup-icon");
    cup->setScale(2);
    cup->setPosition((W - cup->width()) / 2, H - layoutScale(CUP_TOP));

    const auto half = pitch.add<Image>("football-field-goal");
    half->setPosition(goal.left, goal.top);
    const auto otherHalf = mirrored(pitch, "football-field-goal");
    // With halves 100 wide, the left one covers 0 to 100 and the flipped one 99 to 199, which
    // overlaps them by a pixel.
    otherHalf->setPosition(goal.left + goal.width - 1, goal.top);

    const double lineTop = goal.top + half->height() - layoutScale(BOX_LINE_RISE);
    const auto line = pitch.add<ThreeSliceImage>("football-field-box-line", BOX_LINE_FIRST, BOX_LINE_MIDDLE);
    line->setWidth(layoutScale(BOX_LINE_EXTRA) + goal.width + 1);
    line->setPosition(goal.left - layoutScale(BOX_LINE_LEFT), lineTop);
    const auto end = mirrored(pitch, "football-field-box-line");
    // The flipped end runs left from its x, so adding its own width makes it begin exactly where
    // the line stops.
    end->setPosition(line->x() + line->width() + end->width(), lineTop);
}

} // namespace

GoalPlace goalPlace() {
    const double width = 2 * Image("football-field-goal").width();
    // Flooring keeps the left edge on a whole pixel: a stage 961 wide and a goal 300 wide give
    // 330.5, which becomes 330.
    return {std::floor((stageWidth() - width) / 2), stageHeight() - layoutScale(GOAL_TOP), width};
}

Ref<Sprite> composePitch(const GoalPlace& goal) {
    const double W = stageWidth();
    const double H = stageHeight();
    const auto pitch = make<Sprite>();
    addStands(*pitch, W, H);
    addGround(*pitch, W, H, goal);
    const auto light = pitch->add<Image>("football-field-high-light");
    light->setScale(2);
    light->setTouchable(false);
    light->setPosition((W - light->width()) / 2, H - light->height());
    return pitch;
}

} // namespace cardora
