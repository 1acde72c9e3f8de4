#pragma once

#include <QString>

namespace cardora {

/// A new account to make of the player: the e-mail and the password twice, trimmed.
struct NewAccount {
    QString email;
    QString password1;
    QString password2;
};

} // namespace cardora
