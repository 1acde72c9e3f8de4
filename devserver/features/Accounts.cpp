#include "devserver/http/Site.h"

#include <QRegularExpression>

namespace cardora::devserver {

namespace {

constexpr int EXISTS = 0;
constexpr int CREATED = 1;
constexpr int BAD_EMAIL = -1;
constexpr int ACCEPTED = 1;
constexpr int UNKNOWN_EMAIL = -1;
constexpr int WRONG_PASSWORD = -2;
constexpr int CHANGED = 1;
constexpr int DIFFERENT = 0;

/// What the house gives a guest for making an own account, as the reminder and the creation page say.
constexpr Chips ACCOUNT_CHIPS = 3'000 * CURRENCY_MULTIPLE;

QString bare(int code) {
    return QString::number(code);
}

bool isEmailAddress(const QString& text) {
    static const QRegularExpression pattern(R"(^[\w-]+(\.[\w-]+)*@[\w-]+(\.[\w-]+)+$)");
    return pattern.match(text).hasMatch();
}

/// Makes the player an own account, which the e-mail login accepts from then on.
Value bind(const Call& call) {
    const QString email = call.form.text("email");
    if (!isEmailAddress(email))
        return bare(BAD_EMAIL);
    if (call.world.findAccount([&](const Account& each) { return each.email == email; }))
        return bare(EXISTS);
    if (call.form.text("encryptPassword1") != call.form.text("encryptPassword2"))
        return bare(BAD_EMAIL);
    const bool isFirstAccount = call.account.email.isEmpty();
    call.account.email = email;
    call.account.passwordDigest = call.form.text("encryptPassword1");
    if (isFirstAccount)
        call.world.changeMoney(call.account, ACCOUNT_CHIPS, World::Party::House, World::Tell::Client);
    return bare(CREATED);
}

Value check(const Call& call) {
    const QString email = call.form.text("email");
    const Account* account = call.world.findAccount([&](const Account& each) { return each.email == email; });
    if (!account)
        return bare(UNKNOWN_EMAIL);
    return bare(account->passwordDigest == call.form.text("encryptPassword") ? ACCEPTED : WRONG_PASSWORD);
}

/// Changes the password of the account that asks, whose keys were checked.
Value modify(const Call& call) {
    if (call.account.email.isEmpty() ||
        call.form.text("encryptPassword1") != call.form.text("encryptPassword2"))
        return bare(DIFFERENT);
    call.account.passwordDigest = call.form.text("encryptPassword1");
    return bare(CHANGED);
}

} // namespace

void addAccounts(Site& site) {
    site.operation("email/bind", bind);
    site.operation("email/check", check);
    site.operation("email/modify", modify);
}

} // namespace cardora::devserver
