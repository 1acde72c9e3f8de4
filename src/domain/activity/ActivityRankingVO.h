#pragma once

#include <QString>

namespace cardora {

/// One row of an activity's ranking.
struct ActivityRankingVO {
    /// From 1.
    int rank = 0;
    int uid = 0;
    QString name;
    /// The number of a built-in face, or the address of a photo.
    QString picUrl;
    /// The ranked value, shown as it was sent.
    QString number;
};

} // namespace cardora
