#pragma once

#include "pipeline/Job.h"

#include <QDir>

namespace cardora::assets {

/// The pictures, atlas indexes, timeline bundles and fonts of all sheets under art/.
[[nodiscard]] Jobs artJobs(const QDir& sources);

} // namespace cardora::assets
