#pragma once

#include "domain/Lists.h"
#include "features/profile/glory/data/GloryVO.h"

namespace cardora {

/// The career achievements, or the records, in the list's order.
struct GloryGroup {
    QString header;
    RecordList<GloryVO> children;
};

} // namespace cardora
