#pragma once

#include "devserver/base/Units.h"
#include "platform/core/Duration.h"

#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// One account's ladder of treasure boxes: each opens after so many seconds at a table, counted while the
/// player sits, on the stand-in's own clock.
struct TreasureBoxes {
    static constexpr std::string_view KEPT_AS = "treasureBoxes";

    struct Box {
        int seconds;
        Chips chips;
    };

    std::vector<Box> ladder{{60, 5'000}, {300, 20'000}, {900, 100'000}};
    /// The box being sat for; past the ladder's end, none is left.
    std::size_t next = 0;
    int satSeconds = 0;
    /// When the player sat down; negative while standing.
    Duration satSince = -1s;
    int opened = 0;
};

void keep(Keeper& keeper, TreasureBoxes& boxes);

} // namespace cardora::devserver
