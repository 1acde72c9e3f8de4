#pragma once

#include <QString>

namespace cardora {

/// What the main page's banner knows of a running activity.
struct ActivityEntry {
    QString desc;
    /// The address of its icon.
    QString img4;
    QString gotoURL;
};

} // namespace cardora
