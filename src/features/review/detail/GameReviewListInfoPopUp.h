#pragma once

#include "domain/Card.h"
#include "features/review/record/GameReviewPlayerListData.h"
#include "platform/widgets/PopUp.h"

#include <array>

namespace cardora {

class SmallPokerCard;
struct GameReviewData;
template <class Item>
class List;

/// One reviewed hand as a table: a row for each player with his result, his cards and his actions in each
/// round of betting, and the board below, each card under the round that it opened.
class GameReviewListInfoPopUp : public PopUp {
public:
    static constexpr QSizeF SIZE{900, 580};

    GameReviewListInfoPopUp();

    void show(const GameReviewData& hand);
    void hide();

    [[nodiscard]] const List<GameReviewPlayerListData>& rows() const { return *_list; }

protected:
    void initialize() override;
    void draw() override;

private:
    void addBackgrounds();
    void addHeaders();
    void addBoard();
    void layOutBoard();

    Ref<List<GameReviewPlayerListData>> _list;
    std::array<Ref<SmallPokerCard>, 5> _boardCards;
    std::array<Card, 5> _publicCardArr{};
};

} // namespace cardora
