#include "features/store/purchase/MoneyMonitor.h"

#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"

#include <cmath>

namespace cardora {

namespace {

constexpr int CHECKS = 30;
constexpr auto CHECK_INTERVAL = 3000ms;
constexpr char NOTHING_TO_SEE[] = "0";

/// Writes the balances that the server gives and that differ from those shown.
void takeBalances(const Value& reply, double money, double mirrun) {
    const auto user = userData();
    if (!user)
        return;
    if (const auto told = reply["money"].number(); told && *told != money)
        user->takeServersMoney(reply["money"].toLong());
    if (const auto told = reply["mirrun"].number(); told && *told != mirrun)
        user->set("mirrun", reply["mirrun"]);
}

} // namespace

void MoneyMonitor::start() {
    _checksLeft = CHECKS;
    _next.cancel();
    _money = userField("money").toNumber();
    _mirrun = userField("mirrun").toNumber(std::nan(""));
    check();
}

void MoneyMonitor::check() {
    if (_checksLeft-- <= 0 || !userData())
        return;
    const Callback<> later{this, &MoneyMonitor::checkLater};
    httpService().POST({{"mod", "user"}, {"act", "getUserProperty"}}, {this, &MoneyMonitor::onBalances},
                       later, later);
}

void MoneyMonitor::onBalances(const QString& reply) {
    if (reply.trimmed() == NOTHING_TO_SEE) {
        _checksLeft = 0;
        _next.cancel();
        return;
    }
    const Value balances = Value::parse(reply);
    if (!balances.isObject())
        return checkLater();
    const bool sameMoney = balances["money"].number() == _money;
    const bool sameMirrun = std::isnan(_mirrun) || balances["mirrun"].number() == _mirrun;
    if (sameMoney && sameMirrun)
        return checkLater();
    takeBalances(balances, _money, _mirrun);
}

void MoneyMonitor::checkLater() {
    // Left running into the next login, it would take that login's balance for the purchase's.
    _next = setTimeout(CHECK_INTERVAL, {this, &MoneyMonitor::check});
}

} // namespace cardora
