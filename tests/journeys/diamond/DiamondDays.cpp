/*
 * Builds a finished day of diamonds on the local server by adding played hands to accounts,
 * closing the day, and adding a few more hands for today. The order matters: what is earned before
 * the close ranks yesterday, what comes after ranks today.
 */
#include "tests/journeys/diamond/DiamondDays.h"

#include "devserver/features/DiamondState.h"
#include "devserver/world/PlayedHands.h"
#include "devserver/world/World.h"

#include <vector>

namespace cardora {

namespace {

/// Yesterday's house players earn 500, 400, ... diamonds; the player lands between them.
constexpr int YESTERDAYS_HOUSE_PLAYERS = 5;
constexpr int STEP = 100;
constexpr int TODAYS_HOUSE_PLAYERS = 3;
constexpr int TODAYS_STEP = 10;

// Returns at most count accounts, and the caller indexes all eight it asks for, so the world needs
// that many bots.
std::vector<devserver::Account*> housePlayers(devserver::World& world, std::size_t count) {
    std::vector<devserver::Account*> players;
    for (auto& [uid, account] : world.accounts()) {
        if (account.isBot && players.size() < count)
            players.push_back(&account);
    }
    return players;
}

void earn(devserver::World& world, devserver::Account& account, int diamonds) {
    const devserver::Chips blind = world.state.get<devserver::DiamondRules>().blinds.front();
    // Diamonds are stored as hands; the integer division drops any remainder, so amounts should be
    // multiples of the first rate.
    account.state.get<devserver::PlayedHands>().bySmallBlind[blind] +=
        diamonds / world.state.get<devserver::DiamondRules>().rates.front();
}

} // namespace

void rankYesterday(devserver::World& world, devserver::Account& player, int place) {
    const auto house = housePlayers(world, YESTERDAYS_HOUSE_PLAYERS + TODAYS_HOUSE_PLAYERS);
    for (int rank = 0; rank < YESTERDAYS_HOUSE_PLAYERS; ++rank)
        earn(world, *house[rank], STEP * (YESTERDAYS_HOUSE_PLAYERS - rank));
    if (place > 0) {
        // Place 2 gives 100 * 4 + 50 = 450, between 500 and 400.
        const int diamonds = STEP * (YESTERDAYS_HOUSE_PLAYERS + 1 - place) + STEP / 2;
        earn(world, player, diamonds);
        player.state.get<devserver::DiamondBook>().spent += diamonds;
    }
    devserver::closeDiamondDay(world);
    for (int rank = 0; rank < TODAYS_HOUSE_PLAYERS; ++rank)
        earn(world, *house[YESTERDAYS_HOUSE_PLAYERS + rank], TODAYS_STEP * (TODAYS_HOUSE_PLAYERS - rank));
}

} // namespace cardora
