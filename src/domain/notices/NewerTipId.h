#pragma once

#include <QString>

namespace cardora {

/// Names one hint for newcomers.
struct NewerTipId {
    QString screenName;
    QString id;
};

} // namespace cardora
