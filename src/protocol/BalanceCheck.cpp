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

void takeBalance(UserData& user, const Value& answer, const char* field, const Value& asked) {
    if (answer[field].number() && user.get(field) == asked)
        user.set(field, Value(answer[field].toLong()));
}

void takeBalances(const QString& reply, const Shown& asked) {
    const Value balances = Value::parse(reply);
    const auto user = userData();
    if (!user || !balances.isObject())
        return;
    takeBalance(*user, balances, "money", asked.money);
    takeBalance(*user, balances, "mirrun", asked.mirrun);
}

} // namespace

void askForBalanceAgain() {
    if (userData())
        httpService().POST(
            {{"mod", "user"}, {"act", "getUserProperty"}},
            {&thisLogin(), [asked = shownNow()](const QString& reply) { takeBalances(reply, asked); }});
}

} // namespace cardora
