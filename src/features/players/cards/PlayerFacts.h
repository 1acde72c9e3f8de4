#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

namespace cardora {

class Label;
struct PlayerRanking;
struct TableUserData;

/// The lines that both kinds of player's card show: name, chips, level, win rate and rank by chips. The rank
/// follows the server's answers while the card is shown.
class PlayerFacts : public Sprite {
public:
    /// In design pixels. Each line but the name begins with an icon.
    struct Places {
        QRectF name;
        TextAlign nameAlign;
        QPointF chips;
        QPointF level;
        QPointF winRate;
        QPointF rank;
    };

    explicit PlayerFacts(const Places& places);

    Ref<Label> addLine(const QString& icon, QPointF place);

    /// Also asks for the player's rank.
    void showPlayer(const TableUserData& player);
    void clearRank();

    /// Fades the card in, and shows the name once it stands.
    void fadeIn(DisplayObject& card);

private:
    void showRank(const Ref<PlayerRanking>& ranking);

    Ref<Label> _name;
    Ref<Label> _chips;
    Ref<Label> _level;
    Ref<Label> _winRate;
    Ref<Label> _rank;
};

} // namespace cardora
