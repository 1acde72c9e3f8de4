#pragma once

#include <QString>

namespace cardora {

class ExtensionContext;

/// The wrapper of our second device extension. An id that it cannot get is the empty text.
class NewVXCommon {
public:
    static NewVXCommon& getInstance();

    NewVXCommon(const NewVXCommon&) = delete;
    NewVXCommon& operator=(const NewVXCommon&) = delete;

    [[nodiscard]] QString getAndroidID() { return ask("getAndroidID"); }
    [[nodiscard]] QString getDeviceId() { return ask("getDeviceId"); }

private:
    NewVXCommon();

    QString ask(const QString& function);

    ExtensionContext* _context;
};

} // namespace cardora
