#pragma once

#include "platform/core/Xml.h"

namespace cardora {

class RuntimeInfo;

/// The settings of one login type: its `login_provider` element of `game-config.xml`.
/// For a type that is not configured everything reads as empty.
class LoginConfig {
public:
    LoginConfig() = default;
    LoginConfig(const RuntimeInfo& runtimeInfo, const QString& loginType);

    explicit operator bool() const { return bool(_provider); }

    /// The text shared with the login server in the current locale.
    [[nodiscard]] QString loginKey() const;

    [[nodiscard]] int urlLength() const;

    /// Empty when the address at that position belongs to another locale.
    [[nodiscard]] QString baseUrl(int position) const;

    [[nodiscard]] QString pay() const;
    [[nodiscard]] bool headImageEditable() const;

private:
    [[nodiscard]] std::vector<Xml> urlList() const;

    Xml _provider;
};

/// Whether a setting says "true", in whatever case and with whatever blanks around it.
[[nodiscard]] bool isSwitchedOn(const QString& setting);

} // namespace cardora
