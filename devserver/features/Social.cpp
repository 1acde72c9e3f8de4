#include "devserver/http/Site.h"
#include "devserver/world/Deeds.h"

namespace cardora::devserver {

namespace {

constexpr int NO_TOKEN = 0;
constexpr int ALREADY_IN_USE = 1;
constexpr int BOUND = 2;

/// From now on the social-network token logs in to the account, in place of the device.
Value bindAccount(const Call& call) {
    const QString token = call.form.text("signed_request");
    if (token.isEmpty()) {
        return NO_TOKEN;
    }
    const QString identity = "signed_request:" + token;
    if (call.world.findAccount([&](const Account& each) { return each.identity == identity; })) {
        return ALREADY_IN_USE;
    }
    call.account.identity = identity;
    return BOUND;
}

Value prepareStory(const Call& call) {
    const QString type = call.form.text("type");
    const Value params = Value::object({{type, call.world.settings.address("story/" + type)}});
    return result(0).set("method", "/me/cardora:" + type).set("params", params);
}

} // namespace

void addSocial(Site& site) {
    site.operation("email/fbBind", bindAccount);
    site.operation("autofeed/backparam", prepareStory);
    // A post that the game has shared, which the day's share task counts.
    site.operation("tj/feed", [](const Call& call) {
        ++call.account.state.get<Deeds>().shares;
        return result(0);
    });
}

} // namespace cardora::devserver
