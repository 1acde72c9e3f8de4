#pragma once

#include <QString>

namespace cardora {

/// An own account that the device takes as its default: the e-mail and the password, trimmed.
struct AccountCredentials {
    QString email;
    QString password;
};

} // namespace cardora
