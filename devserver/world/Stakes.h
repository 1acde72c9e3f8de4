#pragma once

#include "devserver/base/Units.h"

#include <array>

namespace cardora::devserver {

/// The tiers of cash tables, numbered as on the wire.
enum class Field { Newcomer = 1, Primary, Intermediate, Senior };

/// One tier of cash tables and its small blind.
struct Stake {
    Field field;
    Chips smallBlind;
};

inline constexpr Chips MILLION = 1'000'000;

/// From the lowest to the highest.
inline constexpr auto STAKES = std::to_array<Stake>({
    {Field::Newcomer, 5'000},
    {Field::Primary, 10'000},
    {Field::Primary, 20'000},
    {Field::Primary, 50'000},
    {Field::Primary, 100'000},
    {Field::Primary, 200'000},
    {Field::Primary, 500'000},
    {Field::Intermediate, MILLION},
    {Field::Intermediate, 2 * MILLION},
    {Field::Intermediate, 5 * MILLION},
    {Field::Intermediate, 10 * MILLION},
    {Field::Intermediate, 20 * MILLION},
    {Field::Intermediate, 50 * MILLION},
    {Field::Senior, 100 * MILLION},
    {Field::Senior, 200 * MILLION},
    {Field::Senior, 500 * MILLION},
});

inline constexpr int SMALL_BLINDS_IN_MIN_BUY_IN = 20;
inline constexpr Chips LOWEST_BUY_IN = STAKES.front().smallBlind * SMALL_BLINDS_IN_MIN_BUY_IN;
inline constexpr Chips STARTING_CHIPS = 50 * MILLION;
/// What a broke player is given, and how often in a day: a bankruptcy after the last is told that none is
/// left.
inline constexpr Chips RELIEF_CHIPS = MILLION;
inline constexpr int MOST_RELIEFS = 3;

} // namespace cardora::devserver
