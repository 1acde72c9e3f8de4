#pragma once

#include "domain/Lists.h"
#include "platform/display/Sprite.h"

namespace cardora {

struct TournamentVO;

/// The strip at the left of the tournament list that marks where the rows of day and of night begin, with a
/// line in the colour of the time down to the next mark. It follows the list's scrolling, not the finger.
class DayNightStrip : public Sprite {
public:
    static constexpr double WIDTH = 95;
    /// A row of tiles: the band above a tile, its background and the gap below.
    static constexpr double ROW_HEIGHT = 232;
    static constexpr double TILE_TOP = 16;
    static constexpr double TILE_HEIGHT = 186;
    static constexpr int TILES_PER_ROW = 3;

    /// In screen pixels.
    explicit DayNightStrip(double height);

    void rebuild(const RecordList<TournamentVO>& tournaments);
    void scrollTo(double offsetY);

private:
    Ref<Sprite> _markers;
};

} // namespace cardora
