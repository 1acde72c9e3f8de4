/*
 * Plays sign-in, dialogs and graph requests for one account. Being signed in means having an
 * access token, which `signIn` sets and `signOut` clears. Permissions are answered through
 * `permission()`, dialogs and graph requests through `answer()`, which lets a test replace the
 * answer or hold it back.
 */
#include "platform/device/vendor/SocialNetworkExtension.h"

#include "platform/core/Digest.h"

#include <QStringList>

namespace cardora {

namespace {

constexpr char REFUSAL[] = "refused";
constexpr char OBJECT_ID[] = "100000000000042";
// A query string with its brackets percent-encoded: `to[0]` is 2001 and `to[1]` is 2002.
constexpr char TWO_INVITED_FRIENDS[] = "request=100000000000042&to%5B0%5D=2001&to%5B1%5D=2002";

} // namespace

void SocialNetworkExtension::init(const QString& appId, bool isLegacyMode, const QString& urlSchemeSuffix) {
    record("init", {appId, isLegacyMode, urlSchemeSuffix});
}

std::optional<qint64> SocialNetworkExtension::expiry() const {
    return isSignedIn() ? std::optional(behaviour.expiry) : std::nullopt;
}

void SocialNetworkExtension::signIn(const QStringList& readPermissions, const PermissionCallback& callback) {
    record("signIn", {readPermissions.join(',')});
    answerLater({this, [this, callback] {
                     // The token is set before the callback runs, so the callback already finds
                     // the account signed in. A refused or cancelled sign-in leaves an earlier
                     // token as it was.
                     if (permission().isGranted)
                         _accessToken = md5("access " + behaviour.account);
                     callback(permission());
                 }});
}

void SocialNetworkExtension::askToPublish(const QStringList& permissions,
                                          const PermissionCallback& callback) {
    record("askToPublish", {permissions.join(',')});
    // Permission is worked out when the answer falls due, and the token is not touched.
    answerLater({this, [this, callback] { callback(permission()); }});
}

void SocialNetworkExtension::signOut() {
    record("signOut");
    _accessToken.clear();
}

void SocialNetworkExtension::openDialog(const QString& name, const Value& params,
                                        const AnswerCallback& callback) {
    record("openDialog", {name, params});
    // Refusal comes before cancelling when both are set, as in `permission()`.
    if (refuses())
        answer(callback, Value::object({{"error", REFUSAL}}));
    else if (behaviour.cancels)
        answer(callback, Value::object({{"cancel", true}}));
    else
        answer(callback, Value::object({{"params", TWO_INVITED_FRIENDS}, {"request", OBJECT_ID}}));
}

void SocialNetworkExtension::postToGraph(const QString& path, const Value& params,
                                         const AnswerCallback& callback) {
    record("postToGraph", {path, params});
    // A failure too is wrapped in `body`, where callers look for the `error`.
    const Value body = refuses() ? Value::object({{"error", REFUSAL}}) : Value::object({{"id", OBJECT_ID}});
    answer(callback, Value::object({{"body", body}}));
}

SocialNetworkExtension::Permission SocialNetworkExtension::permission() const {
    if (refuses())
        return {.error = REFUSAL};
    return {.isGranted = !behaviour.cancels, .isCancelled = behaviour.cancels};
}

// The test's answer takes the place of the usual one, even of a refusal. It is fixed at the call,
// so changing `behaviour` afterwards does not affect an answer under way. Sign-in does not pass
// through here and is answered even with `neverAnswers`.
void SocialNetworkExtension::answer(const AnswerCallback& callback, const Value& usual) {
    if (!behaviour.neverAnswers)
        answerLater({this, [callback, answer = behaviour.answer.value_or(usual)] { callback(answer); }});
}

} // namespace cardora
