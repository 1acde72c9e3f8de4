#pragma once

#include <QString>

#include <optional>

namespace cardora {

/// What the profile editor saves: the nickname as typed, "m" or "f" (or none), and a built-in face's
/// number or the picture that the player already had.
struct UserInfoEdit {
    QString nick;
    std::optional<QString> sex;
    QString img;
};

} // namespace cardora
