#pragma once

#include "features/tournaments/mtt/tile/IMTTListRenderStatus.h"
#include "platform/widgets/Widget.h"

namespace cardora {

/// The face of a finished tournament: when it started, and its leaders wearing the crowns of their places.
class MTTListRenderOverStatus : public Widget, public IMTTListRenderStatus {
public:
    explicit MTTListRenderOverStatus(double offsetY);

    void update(const Ref<TournamentVO>& tournament) override;

protected:
    void initialize() override;

private:
    double _offsetY;
    Ref<TournamentVO> _tournament;
};

} // namespace cardora
