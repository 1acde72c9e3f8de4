#include "protocol/BalanceCheck.h"

#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

namespace {

/// What was shown when the balances were asked for: a balance that changed since was pushed after the
/// answer was made, and is the newer.
struct Shown {
    Value money;
    Value mirrun;
};

Shown shownNow() {
    return {userField("money"), userField("mirrun")};
}

void takeBalances(const QString& reply, const Shown& asked) {
    const Value balances = Value::parse(reply);
    const auto user = userData();
    if (!user || !balances.isObject())
        return;
    if (balances["money"].number() && user->get("money") == asked.money)
        user->takeServersMoney(balances["money"].toLong());
    if (balances["mirrun"].number() && user->get("mirrun") == asked.mirrun)
        user->set("mirrun", Value(balances["mirrun"].toLong()));
}

} // namespace

void askForBalanceAgain() {
    if (userData())
        httpService().POST(
            {{"mod", "user"}, {"act", "getUserProperty"}},
            {&thisLogin(), [asked = shownNow()](const QString& reply) { takeBalances(reply, asked); }});
}

} // namespace cardora
