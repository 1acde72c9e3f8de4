#pragma once

#include "devserver/base/Units.h"

#include <map>

namespace cardora::devserver {

/// The cash-table hands that an account has been dealt, by small blind, for the activities that pay per hand.
struct PlayedHands {
    std::map<Chips, int> bySmallBlind{};
};

} // namespace cardora::devserver
