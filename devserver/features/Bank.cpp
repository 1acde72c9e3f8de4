#include "devserver/features/BankState.h"
#include "devserver/http/Site.h"

namespace cardora::devserver {

namespace {

constexpr int DONE = 1;
constexpr int NO_PASSWORD = 0;
constexpr int HAS_PASSWORD = 1;
constexpr int REFUSED = 0;
constexpr int SHORT = -3;
constexpr int DIFFERENT = -1;
constexpr int BAD_TOKEN = -2;
constexpr int WRONG = 0;
constexpr int REMOVED = 0;

/// The same through every login of the account.
QString tokenOf(const Account& account) {
    return "bank-" + QString::number(account.uid);
}

Value tag(int code) {
    return Value::object({{"tag", code}});
}

bool holdsToken(const Call& call) {
    return call.form.text("token") == tokenOf(call.account);
}

Value state(const Call& call) {
    const bool isGuarded = !call.account.state.get<BankState>().passwordDigest.isEmpty();
    return tag(isGuarded ? HAS_PASSWORD : NO_PASSWORD)
        .set("bankmoney", call.account.bank)
        .set("token", tokenOf(call.account));
}

Value balances(const Call& call) {
    return tag(DONE).set("bankmoney", call.account.bank).set("gameMoney", call.world.balance(call.account));
}

Value deposit(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    if (call.account.state.get<BankState>().refusesDeposits)
        return tag(REFUSED);
    const Chips chips = call.form.number("money");
    if (chips <= 0 || chips > call.account.money)
        return tag(SHORT).set("bankmoney", call.account.bank);
    call.account.bank += chips;
    call.world.changeMoney(call.account, -chips);
    return balances(call);
}

Value withdraw(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    const Chips chips = call.form.number("money");
    if (chips <= 0 || chips > call.account.bank)
        return tag(SHORT).set("bankmoney", call.account.bank);
    call.account.bank -= chips;
    call.world.changeMoney(call.account, chips);
    return balances(call);
}

Value checkPassword(const Call& call) {
    const QString& digest = call.account.state.get<BankState>().passwordDigest;
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    return tag(!digest.isEmpty() && call.form.text("password") == digest ? DONE : WRONG);
}

Value setPassword(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    if (call.form.text("password1") != call.form.text("password2"))
        return tag(DIFFERENT);
    call.account.state.get<BankState>().passwordDigest = call.form.text("password1");
    return tag(DONE);
}

Value removePassword(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    call.account.state.get<BankState>().passwordDigest.clear();
    return tag(REMOVED);
}

} // namespace

void addBank(Site& site) {
    site.operation("mobileBank/bankClick", state);
    site.operation("mobileBank/bankSaveMoney", deposit);
    site.operation("mobileBank/bankGetMoney", withdraw);
    site.operation("mobileBank/bankCheckpsw", checkPassword);
    site.operation("mobileBank/setPwd", setPassword);
    site.operation("mobileBank/changePwd", setPassword);
    site.operation("mobileBank/canclePWD", removePassword);
}

} // namespace cardora::devserver
