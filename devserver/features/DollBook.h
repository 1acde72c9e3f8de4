#pragma once

#include <array>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// One account's doll collection.
struct DollBook {
    static constexpr std::string_view KEPT_AS = "dolls";

    static constexpr int DOLLS = 12;
    static constexpr int GROUPS = 3;
    static constexpr int PER_GROUP = 4;

    std::array<int, DOLLS> counts{};
    /// How often each group was traded; a traded group opens the next.
    std::array<int, GROUPS> exchanged{};
    /// Whether the account has taken part yet: before, the server sends no counts.
    bool isCollecting = false;
    int reports = 0;
    int asks = 0;
};

void keep(Keeper& keeper, DollBook& book);

/// What every tenth counted hand brings: one doll of an open group, each in turn.
void bringADoll(DollBook& book);

} // namespace cardora::devserver
