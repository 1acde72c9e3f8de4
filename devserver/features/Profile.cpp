#include "devserver/features/ProfileState.h"
#include "devserver/http/Site.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

Value achievementsGained(const ProfileState& profile) {
    Value list = Value::array();
    for (auto id = profile.gainedOrder.rbegin(); id != profile.gainedOrder.rend(); ++id)
        list.append(Value::object({{"id", *id}}));
    return list;
}

/// The records of the details panel.
Value details(const Call& call) {
    Account& account = call.account;
    return Value::object({
        {"maxmoney", std::max(account.mostMoney, call.world.balance(account))},
        {"maxaward", account.biggestWin},
        {"win", account.wins},
        {"lose", account.losses},
        {"bestpoker", account.bestHand},
        {"achi", achievementsGained(account.state.get<ProfileState>())},
    });
}

/// Kept as the client sent it; the reply is not read.
Value modifyInfo(const Call& call) {
    Account& account = call.account;
    if (const QString nick = call.form.text("nick"); !nick.isEmpty())
        account.nick = nick;
    if (const QString sex = call.form.text("s"); sex == "m" || sex == "f")
        account.isMale = sex == "m";
    if (const QString picture = call.form.text("pic"); !picture.isEmpty())
        account.picture = picture;
    return result(1);
}

/// The state of every achievement that the account has touched: gained, claimed and counted.
Value achievementStates(const Call& call) {
    Value states = Value::array();
    for (const auto& [id, achievement] : call.account.state.get<ProfileState>().achievements) {
        states.append(Value::object({{"a", id},
                                     {"b", achievement.isClaimed ? 1 : 0},
                                     {"c", achievement.isGained ? 1 : 0},
                                     {"d", achievement.progress}}));
    }
    return states;
}

/// Credits the reward of a gained achievement once, and answers the chips credited, or -1.
Value claimReward(const Call& call) {
    auto& profile = call.account.state.get<ProfileState>();
    const int id = call.form.integer("cjid");
    const auto achievement = profile.achievements.find(id);
    if (achievement == profile.achievements.end() || !achievement->second.isGained ||
        achievement->second.isClaimed)
        return "-1";
    achievement->second.isClaimed = true;
    const long long reward = profile.rewards.contains(id) ? profile.rewards.at(id) : 0;
    call.world.changeMoney(call.account, reward);
    return QString::number(reward);
}

/// Scopes "a" to "e" of the 24 counters; an account that has none answers 0, the failure.
Value pokerStatistics(const Call& call) {
    const auto& statistics = call.account.state.get<ProfileState>().statistics;
    if (statistics.empty())
        return "0";
    Value reply = Value::object();
    for (const auto& [scope, counters] : statistics) {
        Value named = Value::object();
        for (std::size_t i = 0; i < counters.size(); ++i)
            named.set(QString(QChar('a' + int(i))), counters[i]);
        reply.set(scope, named);
    }
    return reply;
}

} // namespace

void addProfile(Site& site) {
    site.operation("user/main", details);
    site.operation("user/modifyInfo", modifyInfo);
    site.operation("user/GetUserChengJiu", achievementStates);
    site.operation("user/getUserAchiReward", claimReward);
    site.operation("user/getPokerStat", pokerStatistics);
}

} // namespace cardora::devserver
