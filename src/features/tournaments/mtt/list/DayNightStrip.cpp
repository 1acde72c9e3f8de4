/*
 * Turns a list of tournaments into sun and moon pictures joined by coloured lines, one picture
 * wherever the time of day changes from one row to the next. Pictures and lines are children of a
 * single sprite, so scrolling only moves that sprite, and a rebuild empties it and starts again.
 */
#include "features/tournaments/mtt/list/DayNightStrip.h"

#include "domain/match/TournamentVO.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

#include <QDateTime>

namespace cardora {

namespace {

constexpr int DAY_FROM = 8;
constexpr int NIGHT_FROM = 20;
/// In screen pixels.
constexpr double LINE_WIDTH = 2;
constexpr Color DAY_LINE = 0xCCB520;
constexpr Color NIGHT_LINE = 0x0095D0;

// Judged by the device's local time: 08:00 up to 19:59 is day, and 20:00 is already night.
[[nodiscard]] bool isDay(const TournamentVO& tournament) {
    const int hour = QDateTime::fromSecsSinceEpoch(tournament.time).toLocalTime().time().hour();
    return hour >= DAY_FROM && hour < NIGHT_FROM;
}

} // namespace

DayNightStrip::DayNightStrip(double height) {
    setTouchable(false);
    setClipRect(QRectF(0, 0, layoutScale(WIDTH), height));
    _markers = add<Sprite>();
}

void DayNightStrip::scrollTo(double offsetY) {
    _markers->setY(-offsetY);
}

void DayNightStrip::rebuild(const RecordList<TournamentVO>& tournaments) {
    _markers->removeChildren();
    const double middle = layoutScale(WIDTH) / 2;
    // Rounds up, so 7 tournaments make (7 + 2) / 3 = 3 rows and the first index of every row is
    // within the list.
    const int rows = int((tournaments.size() + TILES_PER_ROW - 1) / TILES_PER_ROW);
    const double end = layoutScale((rows - 1) * ROW_HEIGHT + TILE_TOP + TILE_HEIGHT);

    struct Mark {
        Ref<Image> picture;
        bool isDay;
    };
    std::vector<Mark> marks;
    for (int row = 0; row < rows; ++row) {
        // The first tournament of a row decides for the whole row.
        const bool day = isDay(*tournaments[row * TILES_PER_ROW]);
        if (!marks.empty() && marks.back().isDay == day)
            continue;
        const auto marker = _markers->add<Image>(day ? "mttList-sun-icon" : "mttList-moon-icon");
        marker->setPosition(middle - marker->width() / 2, layoutScale(row * ROW_HEIGHT + TILE_TOP));
        marks.push_back({marker, day});
    }
    for (int index = 0; index < std::ssize(marks); ++index) {
        const QRectF marker = marks[index].picture->bounds();
        // A line runs to the next picture, the last one to the foot of the last tile.
        const double bottom = index + 1 < std::ssize(marks) ? marks[index + 1].picture->y() : end;
        if (bottom <= marker.bottom())
            continue;
        const auto line = _markers->add<Quad>(LINE_WIDTH, bottom - marker.bottom(),
                                              marks[index].isDay ? DAY_LINE : NIGHT_LINE);
        line->setPosition(middle - LINE_WIDTH / 2, marker.bottom());
    }
}

} // namespace cardora
