#pragma once

#include <QString>

#include <chrono>
#include <string_view>

namespace cardora::devserver {

class Keeper;
class World;
struct Account;

/// The two ways that a hand's experience is doubled: a double-experience card in use, for its hours, and the
/// golden hour, for every hand dealt in it while its activity runs. One doubling, however many hold.
struct ExperienceCard {
    static constexpr std::string_view KEPT_AS = "experienceCard";
    static constexpr std::chrono::seconds HOURS_OF_A_CARD = std::chrono::hours(4);

    /// Seconds of Unix time at which the card in use ends; 0 for none.
    qint64 until = 0;
};

void keep(Keeper& keeper, ExperienceCard& card);

/// The golden hour's activity and its hours of the local day, from the first up to the last.
inline constexpr int GOLDEN_HOUR_ACTIVITY = 3;
inline constexpr int GOLDEN_HOUR_FROM = 12;
inline constexpr int GOLDEN_HOUR_UNTIL = 14;

/// Puts a card in use for its hours, after those of a card still in use; returns the seconds left.
qint64 useExperienceCard(World& world, Account& account);
/// The seconds that the card in use has left; 0 for none.
[[nodiscard]] qint64 experienceCardLeft(const World& world, Account& account);
[[nodiscard]] bool isGoldenHour(const World& world);
/// What a hand's experience is multiplied by for the account now: 2 with a card in use or in the golden hour.
[[nodiscard]] int experienceFactor(const World& world, Account& account);

} // namespace cardora::devserver
