#include "features/store/purchase/MoneyMonitor.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"

#include <cmath>

namespace cardora {

namespace {

constexpr int CHECKS = 30;
constexpr auto CHECK_INTERVAL = 3000ms;
constexpr char NOTHING_TO_SEE[] = "0";

/// Writes a balance that the server gives and that differs from the one shown.
void takeBalance(const Value& reply, const char* field, double shown) {
    const auto balance = reply[field].number();
    if (!balance || *balance == shown)
        return;
    if (const auto user = userData())
        user->set(field, reply[field]);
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
    // The daily reward's page raises the balance shown by the chips that the login brought, which the
    // server's balance holds already: it is taken once the page has gone.
    if (!balances.isObject() || model().getData(ModelKeys::IS_LOGIN_REWARD_PAGE_OPENED))
        return checkLater();
    const bool sameMoney = balances["money"].number() == _money;
    const bool sameMirrun = std::isnan(_mirrun) || balances["mirrun"].number() == _mirrun;
    if (sameMoney && sameMirrun)
        return checkLater();
    takeBalance(balances, "money", _money);
    takeBalance(balances, "mirrun", _mirrun);
}

void MoneyMonitor::checkLater() {
    // Left running into the next login, it would take that login's balance for the purchase's.
    _next = setTimeout(CHECK_INTERVAL, {this, &MoneyMonitor::check});
}

} // namespace cardora
