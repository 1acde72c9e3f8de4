#pragma once

#include "pipeline/Job.h"

#include <QDir>

namespace cardora::assets {

/// For each folder under lang/, the language file that joins its files. Bundles of one name merge.
[[nodiscard]] Jobs languageJobs(const QDir& sources);

} // namespace cardora::assets
