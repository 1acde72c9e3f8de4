/*
 * Ranks accounts by the chips they hold, worked out anew for each request, once over all accounts
 * and once over the player and friends.
 */
#include "devserver/http/Site.h"
#include "devserver/world/Levels.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr std::size_t RANKING_LENGTH = 30;

Value rankingRow(const World& world, const Account& account) {
    return Value::object({
        {"uid", account.uid},
        {"siteid", account.uid},
        {"nick", account.nick},
        {"img", world.settings.pictureAddress(account.picture)},
        {"money", world.balance(account)},
        {"level", levelOf(account.experience)},
        {"title", titleOf(account.experience)},
        {"win", account.wins},
        {"lose", account.losses},
    });
}

Value richest(World& world, const std::function<bool(Uid)>& takesPart) {
    std::vector<std::pair<Chips, const Account*>> fortunes;
    for (const auto& [uid, account] : world.accounts()) {
        if (takesPart(uid))
            fortunes.emplace_back(world.balance(account), &account);
    }
    // Accounts with equal chips keep the order in which the world lists them.
    std::ranges::stable_sort(fortunes, [](const auto& a, const auto& b) { return a.first > b.first; });
    // The smaller length matters: growing a list of 10 to 30 would add null accounts, which the
    // loop below would then dereference.
    fortunes.resize(std::min(fortunes.size(), RANKING_LENGTH));

    Value rows = Value::array();
    for (const auto& fortune : fortunes)
        rows.append(rankingRow(world, *fortune.second));
    return rows;
}

Value rankings(const Call& call) {
    const Account& player = call.account;
    return result(1)
        .set("money", richest(call.world, [](Uid) { return true; }))
        .set("friends",
             richest(call.world, [&](Uid uid) { return uid == player.uid || player.friends.contains(uid); }));
}

} // namespace

void addLobby(Site& site) {
    site.operation("rank/mfmoney", rankings);
}

} // namespace cardora::devserver
