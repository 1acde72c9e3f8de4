#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// One place of a tournament's reward table: its medal or its range of places above what it wins.
class TournamentReward : public Sprite {
public:
    explicit TournamentReward(Ref<DisplayObject> rank);

    void rewardDescribe(const QString& text);

private:
    void layOut();

    Ref<DisplayObject> _rank;
    Ref<Label> _reward;
};

} // namespace cardora
