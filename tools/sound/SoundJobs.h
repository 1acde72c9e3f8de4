#pragma once

#include "pipeline/Job.h"

#include <QDir>

namespace cardora::assets {

/// The clips and voices of all recipes under sound/.
[[nodiscard]] Jobs soundJobs(const QDir& sources);

} // namespace cardora::assets
