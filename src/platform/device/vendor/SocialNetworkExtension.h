#pragma once

#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the social network's SDK, with a make-believe account that agrees to everything.
/// Refusing, it fails every sign-in, dialog and graph request.
class SocialNetworkExtension : public VendorExtension {
public:
    struct Permission {
        bool isGranted = false;
        bool isCancelled = false;
        QString error;
    };

    using PermissionCallback = Callback<Permission>;
    using AnswerCallback = Callback<Value>;

    void init(const QString& appId, bool isLegacyMode, const QString& urlSchemeSuffix);
    void useGpuDisplay() { record("useGpuDisplay"); }

    [[nodiscard]] bool isSignedIn() const { return !_accessToken.isEmpty(); }
    [[nodiscard]] const QString& accessToken() const { return _accessToken; }

    /// In Unix seconds; 0 or below for never, and nothing without a token.
    [[nodiscard]] std::optional<qint64> expiry() const;

    void signIn(const QStringList& readPermissions, const PermissionCallback& callback);
    void askToPublish(const QStringList& permissions, const PermissionCallback& callback);
    void signOut();

    /// The answer has `params` and `request`, or `cancel`, or `error`.
    void openDialog(const QString& name, const Value& params, const AnswerCallback& callback);

    /// The answer's `body` has an `error` when it failed.
    void postToGraph(const QString& path, const Value& params, const AnswerCallback& callback = {});

    /// How the person at the phone and the network behave; for tests.
    struct Behaviour {
        QString account = "cardora.player";
        bool cancels = false;
        qint64 expiry = 0;

        /// In place of the usual answer to dialogs and graph requests.
        std::optional<Value> answer;
        bool neverAnswers = false;
    };
    Behaviour behaviour;

private:
    [[nodiscard]] Permission permission() const;
    void answer(const AnswerCallback& callback, const Value& usual);

    QString _accessToken;
};

} // namespace cardora
