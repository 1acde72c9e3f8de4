#pragma once

#include "domain/match/TournamentUserVO.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Label;
class PhotoLoader;

/// One player of the tournament drawer: place, photo, name and chips.
class TournamentRankingItemRender : public ItemRenderer<Ref<TournamentUserVO>> {
protected:
    void initialize() override;
    void draw() override;

private:
    Ref<Label> _rank;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Label> _chips;
};

} // namespace cardora
