#pragma once

#include <QString>

namespace cardora {

/// The new password of the own account in use, and its repetition, trimmed.
struct NewPassword {
    QString password1;
    QString password2;
};

} // namespace cardora
