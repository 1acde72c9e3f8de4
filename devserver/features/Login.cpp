/*
 * Answers a login form with an account's user record, or with a lone code in the `uid` field when
 * nobody can be admitted. `logIn` finds the account by email and password digest, or by an
 * identity built from a request field, and `admit` then makes it the world's player. The newest
 * release is added to the login record, and it also answers the special script.
 */
#include "devserver/http/Site.h"
#include "devserver/world/Population.h"

namespace cardora::devserver {

namespace {

constexpr int UNUSABLE_REQUEST = 0;
constexpr int RESET_MAIL_SENT = -96;
constexpr int UNKNOWN_EMAIL = -98;
constexpr int WRONG_PASSWORD = -99;

/// What the social network would tell of a newcomer.
constexpr const char* SOCIAL_NAMES[] = {"Minh Khôi", "Gia Bảo", "Hoàng Nam"};

Value outcome(int code) {
    return Value::object({{"uid", code}});
}

// An empty email finds nobody; otherwise it would match the first account that has no email of its
// own.
Account* accountByEmail(World& world, const Form& form) {
    const QString email = form.text("email");
    return email.isEmpty() ? nullptr
                           : world.findAccount([&](const Account& each) { return each.email == email; });
}

// A new identity takes over the first account that is no bot and has no logins, and a newcomer is
// added only when there is none. The identity is stored at once, so the same request finds the
// same account again.
Account& accountByIdentity(World& world, const QString& identity) {
    if (Account* known = world.findAccount([&](const Account& each) { return each.identity == identity; })) {
        return *known;
    }
    Account* unclaimed =
        world.findAccount([](const Account& each) { return !each.isBot && each.logins == 0; });
    Account& account = unclaimed ? *unclaimed : addNewcomer(world);
    account.identity = identity;
    return account;
}

Value admit(Site& site, World& world, Account& account) {
    ++account.logins;
    // The old login day moves to `previousLoginDay` as today takes its place: day 10 followed by a
    // login on day 12 leaves 10 and 12. A second login on day 12 leaves 12 in both.
    account.previousLoginDay = std::exchange(account.loginDay, world.calendar.today());
    world.renewKeys(account);
    world.player = &account;
    return site.userRecord(account);
}

Value logIn(Site& site, World& world, const Form& form) {
    // The field's presence decides, so an empty email ends as `UNKNOWN_EMAIL` and does not go on
    // to the identity fields.
    if (form.has("email")) {
        Account* account = accountByEmail(world, form);
        if (!account || account->passwordDigest != form.text("encryptPassword")) {
            return outcome(account ? WRONG_PASSWORD : UNKNOWN_EMAIL);
        }
        return admit(site, world, *account);
    }
    const bool isSocial = form.has("signed_request");
    const QString field = isSocial ? "signed_request" : "mobile_request";
    if (form.text(field).isEmpty()) {
        return outcome(UNUSABLE_REQUEST);
    }
    Account& account = accountByIdentity(world, field + ':' + form.text(field));
    // This has to come before `admit`, which raises `logins`. The uid picks the name: uid 7 gives
    // 7 % 3 = 1, the second one.
    if (isSocial && account.logins == 0) {
        account.nick = SOCIAL_NAMES[account.uid % std::size(SOCIAL_NAMES)];
    }
    return admit(site, world, account);
}

Value releaseFields(const Release& newest) {
    return Value::object({{"curVersion", newest.version},
                          {"verTitle", newest.title},
                          {"verMessage", newest.message},
                          {"updateUrl", newest.updateUrl}});
}

/// The forgotten-password request, or else the check for a newer version.
Value special(World& world, const Form& form) {
    if (form.has("mirrunemail")) {
        return outcome(accountByEmail(world, form) ? RESET_MAIL_SENT : UNKNOWN_EMAIL);
    }
    return releaseFields(world.settings.newest);
}

void addRelease(World& world, Account&, Value& record) {
    const Value fields = releaseFields(world.settings.newest);
    for (const auto& [name, value] : fields.members()) {
        record.set(name, value);
    }
}

} // namespace

void addLogin(Site& site) {
    site.script("mobile.php", [&site](World& world, const Form& form) { return logIn(site, world, form); });
    site.script("mobilespecial.php", special);
    site.loginFields(addRelease);
    site.script("tj/loginErr", [](World&, const Form&) { return result(0); });
}

} // namespace cardora::devserver
