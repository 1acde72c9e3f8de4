/*
 * Moves a point clockwise round a rounded frame, from the middle of its top edge back to there,
 * and changes its colour on the way. Each `advance` is one frame; position and heading are derived
 * from the current stretch and the distance travelled on it.
 */
#include "features/tabletop/seats/view/CountdownBrush.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardora {

namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;
constexpr double RADIUS = 12;
constexpr double CORNER_LENGTH = QUARTER_TURN * RADIUS;
constexpr double TOP_LENGTH = 92;
constexpr double SIDE_LENGTH = 148;
constexpr double PERIMETER = 2 * (TOP_LENGTH + SIDE_LENGTH) + 4 * CORNER_LENGTH;

struct Stretch {
    enum Shape { Edge, Corner } shape;
    /// Where an edge starts, or what a corner turns about.
    QPointF anchor;
    /// The heading at its start.
    int quarterTurns;
    double length;
};

// clang-format off
constexpr Stretch WAY[] = {
    {Stretch::Edge,   { 62,   4}, 0, TOP_LENGTH / 2},
    {Stretch::Corner, {108,  16}, 0, CORNER_LENGTH},
    {Stretch::Edge,   {120,  16}, 1, SIDE_LENGTH},
    {Stretch::Corner, {108, 164}, 1, CORNER_LENGTH},
    {Stretch::Edge,   {108, 176}, 2, TOP_LENGTH},
    {Stretch::Corner, { 16, 164}, 2, CORNER_LENGTH},
    {Stretch::Edge,   {  4, 164}, 3, SIDE_LENGTH},
    {Stretch::Corner, { 16,  16}, 3, CORNER_LENGTH},
    {Stretch::Edge,   { 16,   4}, 4, TOP_LENGTH / 2},
};
// clang-format on

constexpr std::size_t LAST_STRETCH = std::size(WAY) - 1;
// Counted from 0, this is the lower right corner, reached after 46 + 18.8 + 148 of about 555
// units, or some 38% of the way.
constexpr std::size_t FIRST_WARMING_STRETCH = 3;

/// The turn time at which the colour moves one step a frame; at any other it moves two.
constexpr int USUAL_SECONDS = 20;
constexpr Color RED_STEP = 0x010000;
constexpr Color GREEN_STEP = 0x000100;

} // namespace

CountdownBrush::Pace CountdownBrush::Pace::of(int seconds, int frameRate) {
    // 20 seconds at 60 frames a second give 1200 frames of about 0.46 units. The lower bound of 1
    // avoids dividing by zero.
    return {PERIMETER / std::max(1.0, double(seconds) * frameRate), seconds == USUAL_SECONDS ? 1u : 2u};
}

void CountdownBrush::advance(Pace pace) {
    if (_stretch >= FIRST_WARMING_STRETCH)
        advanceColor(pace.colorSteps);

    // Capping at the exact length makes the equality tests here and in `isDone` reliable.
    _travelled = std::min(_travelled + pace.distance, WAY[_stretch].length);
    if (_travelled == WAY[_stretch].length && _stretch < LAST_STRETCH) {
        ++_stretch;
        _travelled = 0;
    }
}

void CountdownBrush::advanceColor(Color steps) {
    // Red is added up to `YELLOW`, then green is taken away down to `RED`; the limits stop a
    // double step from overshooting.
    if (_color < RED)
        _color = std::min(_color + steps * RED_STEP, YELLOW);
    else
        _color = std::max(_color - steps * GREEN_STEP, RED);
}

double CountdownBrush::rotation() const {
    const Stretch& stretch = WAY[_stretch];
    return stretch.quarterTurns * QUARTER_TURN + (stretch.shape == Stretch::Corner ? _travelled / RADIUS : 0);
}

QPointF CountdownBrush::position() const {
    const Stretch& stretch = WAY[_stretch];
    const double heading = rotation();
    // With y pointing down, heading 0 at the first corner gives (108, 4), just where the top edge
    // ends.
    if (stretch.shape == Stretch::Corner)
        return stretch.anchor + RADIUS * QPointF(std::sin(heading), -std::cos(heading));
    return stretch.anchor + _travelled * QPointF(std::cos(heading), std::sin(heading));
}

bool CountdownBrush::isDone() const {
    return _stretch == LAST_STRETCH && _travelled == WAY[LAST_STRETCH].length;
}

} // namespace cardora
