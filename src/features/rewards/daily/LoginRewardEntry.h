#pragma once

#include <QString>

namespace cardora {

class Value;

/// One reward of the day's login page, as the login reply lists it.
struct LoginRewardEntry {
    /// The kind: 0 the daily login, 1 a social-network login, 2 hands played, 3 VIP, 4 invitations.
    int id = 0;
    /// 0 for a reward that is collected now.
    int tag = 0;
    qint64 chips = 0;
    /// Shown over the icon, unless empty or "0".
    QString days;

    [[nodiscard]] static LoginRewardEntry parse(const Value& entry);
    [[nodiscard]] bool isCollectable() const { return tag == 0; }
};

} // namespace cardora
