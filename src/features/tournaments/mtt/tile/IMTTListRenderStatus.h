#pragma once

#include "platform/core/Ref.h"

namespace cardora {

struct TournamentVO;

/// What a tile shows of its tournament; a view shows one record for its whole life.
class IMTTListRenderStatus {
public:
    virtual ~IMTTListRenderStatus() = default;

    virtual void update(const Ref<TournamentVO>& tournament) = 0;
};

} // namespace cardora
