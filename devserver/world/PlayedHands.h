#pragma once

#include "devserver/base/Units.h"

#include <map>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// The cash-table hands that an account has been dealt, by small blind, for the activities that pay per hand.
struct PlayedHands {
    static constexpr std::string_view KEPT_AS = "playedHands";

    std::map<Chips, int> bySmallBlind{};
};

void keep(Keeper& keeper, PlayedHands& hands);

} // namespace cardora::devserver
