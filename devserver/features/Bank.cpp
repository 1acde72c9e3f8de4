#include "devserver/base/Keeper.h"
#include "devserver/features/BankState.h"
#include "devserver/http/Site.h"

#include <QRandomGenerator>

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
/// A check that comes while wrong passwords still cost their wait; the reply says how many seconds are left.
constexpr int WAIT = -4;
/// Wrong passwords that cost nothing; each one after them doubles the wait, up to its longest.
constexpr int FREE_MISTAKES = 2;
constexpr Duration FIRST_WAIT = std::chrono::seconds(5);
constexpr Duration LONGEST_WAIT = std::chrono::minutes(10);

bool isGuarded(const BankState& bank) {
    return !bank.passwordDigest.isEmpty();
}

/// The login's token; a new login makes a new one that no earlier password check has opened.
QString tokenOf(const Call& call) {
    BankState& bank = call.account.state.get<BankState>();
    if (bank.token.isEmpty() || bank.tokenLogin != call.account.logins) {
        bank.token = QString::number(QRandomGenerator::system()->generate64(), 16);
        bank.tokenLogin = call.account.logins;
        bank.isUnlocked = false;
    }
    return bank.token;
}

Value tag(int code) {
    return Value::object({{"tag", code}});
}

/// The login's own token, and its password given where one is set.
bool holdsToken(const Call& call) {
    const BankState& bank = call.account.state.get<BankState>();
    return call.form.text("token") == tokenOf(call) && (bank.isUnlocked || !isGuarded(bank));
}

Value state(const Call& call) {
    const QString token = tokenOf(call);
    return tag(isGuarded(call.account.state.get<BankState>()) ? HAS_PASSWORD : NO_PASSWORD)
        .set("bankmoney", call.account.bank())
        .set("token", token);
}

Value balances(const Call& call) {
    return tag(DONE).set("bankmoney", call.account.bank()).set("gameMoney", call.world.balance(call.account));
}

Value deposit(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    if (call.account.state.get<BankState>().refusesDeposits)
        return tag(REFUSED);
    const Chips chips = call.form.number("money");
    if (chips <= 0 || !call.world.moveToBank(call.account, chips))
        return tag(SHORT).set("bankmoney", call.account.bank());
    call.world.pushBalance(call.account);
    return balances(call);
}

Value withdraw(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    const Chips chips = call.form.number("money");
    if (chips <= 0 || !call.world.moveToBank(call.account, -chips))
        return tag(SHORT).set("bankmoney", call.account.bank());
    call.world.pushBalance(call.account);
    return balances(call);
}

Duration waitAfter(int wrongInRow) {
    if (wrongInRow < FREE_MISTAKES)
        return {};
    return std::min(LONGEST_WAIT, FIRST_WAIT * (1 << std::min(wrongInRow - FREE_MISTAKES, 16)));
}

Value checkPassword(const Call& call) {
    BankState& bank = call.account.state.get<BankState>();
    if (call.form.text("token") != tokenOf(call))
        return tag(BAD_TOKEN);
    const Duration now = call.world.scheduler.now();
    if (now < bank.locksUntil) {
        const auto left = std::chrono::ceil<std::chrono::seconds>(bank.locksUntil - now);
        return tag(WAIT).set("wait", qint64(left.count()));
    }
    bank.isUnlocked = isGuarded(bank) && call.form.text("password") == bank.passwordDigest;
    bank.wrongInRow = bank.isUnlocked ? 0 : bank.wrongInRow + 1;
    bank.locksUntil = now + waitAfter(bank.wrongInRow);
    return tag(bank.isUnlocked ? DONE : WRONG);
}

Value setPassword(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    if (call.form.text("password1") != call.form.text("password2"))
        return tag(DIFFERENT);
    BankState& bank = call.account.state.get<BankState>();
    bank.passwordDigest = call.form.text("password1");
    bank.isUnlocked = true;
    return tag(DONE);
}

Value removePassword(const Call& call) {
    if (!holdsToken(call))
        return tag(BAD_TOKEN);
    call.account.state.get<BankState>().passwordDigest.clear();
    return tag(REMOVED);
}

} // namespace

/// The password and what wrong ones cost outlive a restart; a login's token does not, so that a password is
/// asked for again.
void keep(Keeper& keeper, BankState& bank) {
    keeper("passwordDigest", bank.passwordDigest)("refusesDeposits", bank.refusesDeposits)("wrongInRow",
                                                                                           bank.wrongInRow)
        .moment("locksUntil", bank.locksUntil);
    // The login outlives a restart, and so do its token and the password that it has given.
    keeper("token", bank.token)("tokenLogin", bank.tokenLogin)("isUnlocked", bank.isUnlocked);
}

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
