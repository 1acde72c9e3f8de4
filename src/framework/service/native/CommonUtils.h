#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace cardora {

class ExtensionContext;

/// The wrapper of our device-utilities extension. Without its native side every answer is empty or false.
class CommonUtils : public EventDispatcher {
public:
    /// Opens the extension and, on Android, asks for the home-screen shortcut.
    CommonUtils();

    static CommonUtils& instance();

    [[nodiscard]] static bool isSupported() { return true; }
    [[nodiscard]] static bool isAndroid();
    [[nodiscard]] static bool isIos();

    /// The answer comes as `CommonUtilsEvent::DIALOG_CLOSE`.
    void openNativeDialog(const QString& title, const QString& message, const QString& button1Txt,
                          const QString& button2Txt);

    [[nodiscard]] bool isNetworkAvailable();
    [[nodiscard]] QString getMacAddress();
    [[nodiscard]] QString getDeviceName();
    [[nodiscard]] QString getDeviceId();
    [[nodiscard]] QString getDeviceIDFA();

    /// Android only.
    [[nodiscard]] Value getSystemInfo();
    [[nodiscard]] QString getIMSI();

    [[nodiscard]] bool isChinaMobile();
    [[nodiscard]] bool isChinaUnicom();
    [[nodiscard]] bool isChinaTelecom();

    /// Android only, and one at a time: while a message is pending, the call is dropped without a callback.
    void sendSmsDirectly(const QString& sendTo, const QString& content, const Callback<bool>& callback);

    bool openSmsApp(const QString& content);
    bool openEmailApp(const QString& subject, const QString& content);

private:
    Value call(const QString& function, const Value::Array& arguments = {});
    [[nodiscard]] QString networkCode();
    void onStatus(const QString& code, const QString& level);
    void finishSms(bool sent);

    ExtensionContext* _context;
    std::optional<Callback<bool>> _sendSmsCallback;
};

} // namespace cardora
