/*
 * Keeps an account's double-experience time as a single end moment in Unix seconds, which a new
 * card moves later and the other functions compare with the world's clock.
 */
#include "devserver/features/DoubleExperience.h"

#include "devserver/base/Keeper.h"
#include "devserver/world/World.h"

#include <algorithm>

namespace cardora::devserver {

void keep(Keeper& keeper, ExperienceCard& card) {
    keeper("until", card.until);
}

qint64 useExperienceCard(World& world, Account& account) {
    ExperienceCard& card = account.state.get<ExperienceCard>();
    const qint64 now = world.calendar.unixTime();
    // An expired card starts from now, a running one from its own end: with 3600 seconds left,
    // another card makes it 3600 + 14400 = 18000.
    card.until = std::max(card.until, now) + ExperienceCard::HOURS_OF_A_CARD.count();
    return card.until - now;
}

qint64 experienceCardLeft(const World& world, Account& account) {
    return std::max<qint64>(account.state.get<ExperienceCard>().until - world.calendar.unixTime(), 0);
}

bool isGoldenHour(const World& world) {
    const int hour = world.calendar.wallTime().time().hour();
    return std::ranges::count(world.settings.activities, GOLDEN_HOUR_ACTIVITY) > 0 &&
           hour >= GOLDEN_HOUR_FROM && hour < GOLDEN_HOUR_UNTIL;
}

int experienceFactor(const World& world, Account& account) {
    return isGoldenHour(world) || experienceCardLeft(world, account) > 0 ? 2 : 1;
}

} // namespace cardora::devserver
