#pragma once

#include "features/tabletop/chips/ChipInfo.h"
#include "platform/display/ImageBatch.h"

namespace cardora {

/// Chips drawn as one batch of the six shared pictures. Its position is the centre of the bottom chip.
class ChipStack : public ImageBatch {
public:
    void show(const ChipInfos& chips);
    void showAmount(qint64 amount) { show(takeOutChipInfos(amount)); }
};

} // namespace cardora
