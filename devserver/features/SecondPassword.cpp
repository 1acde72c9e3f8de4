/*
 * Lets a player check a second password and replace it by answering the account's security
 * question. A right answer stores a reset key in the account's state and returns it to the client;
 * a password change must bring that key back and uses it up. The password is stored and compared
 * exactly as the form carries it, so the client must send the same digest each time.
 */
#include "devserver/base/Keeper.h"
#include "devserver/http/Site.h"
#include "platform/core/Digest.h"

namespace cardora::devserver {

namespace {

constexpr int ACCEPTED = 0;
constexpr int WRONG = 1;
constexpr int PASSWORDS_DIFFER = -6;
constexpr int KEY_REFUSED = -8;

/// Given for the right answer to the security question, and good for one new password.
struct ResetKey {
    static constexpr std::string_view KEPT_AS = "resetKey";

    QString text;
};

void keep(Keeper& keeper, ResetKey& key) {
    keeper("text", key.text);
}

Value status(const Call& call) {
    return result(ACCEPTED).set("psId", call.account.securityQuestion);
}

Value check(const Call& call) {
    return call.form.text("psd") == call.account.secondPasswordDigest ? ACCEPTED : WRONG;
}

Value checkAnswer(const Call& call) {
    Account& account = call.account;
    if (call.form.integer("psId") != account.securityQuestion ||
        call.form.text("psAnswer") != account.securityAnswer) {
        return result(WRONG);
    }
    QString& key = account.state.get<ResetKey>().text;
    key = md5(account.keys.skey + account.secondPasswordDigest);
    return result(ACCEPTED).set("key", key);
}

Value modify(const Call& call) {
    QString& key = call.account.state.get<ResetKey>().text;
    // The empty test is needed because an unissued or spent key is empty, and an empty key in the
    // form would otherwise match it.
    if (key.isEmpty() || call.form.text("key") != key) {
        return KEY_REFUSED;
    }
    // Returning before the key is cleared lets the client try again with the same key.
    if (call.form.text("psd1") != call.form.text("psd2")) {
        return PASSWORDS_DIFFER;
    }
    key.clear();
    call.account.secondPasswordDigest = call.form.text("psd1");
    return ACCEPTED;
}

} // namespace

void addSecondPassword(Site& site) {
    site.loginFields([](World&, Account& account, Value& record) {
        record.set("fbPwdBit", account.secondPasswordDigest.isEmpty() ? 0 : 1);
    });
    site.operation("fbloginpwd/hasSetPseAndPs", status);
    site.operation("fbloginpwd/check", check);
    site.operation("fbloginpwd/checkMb", checkAnswer);
    site.operation("fbloginpwd/modifyPsd", modify);
}

} // namespace cardora::devserver
