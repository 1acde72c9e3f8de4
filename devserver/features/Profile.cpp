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

} // namespace

void addProfile(Site& site) {
    site.operation("user/main", details);
    site.operation("user/modifyInfo", modifyInfo);
}

} // namespace cardora::devserver
