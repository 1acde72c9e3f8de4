#pragma once

#include "features/review/record/GameReviewPlayerListData.h"
#include "platform/widgets/ItemRenderer.h"

#include <array>

namespace cardora {

class Image;
class Label;
class NineSliceImage;
class SmallPokerCard;

/// A row of the hand detail: a player, what he won or put in, his cards as far as they were shown, and his
/// actions in each round of betting.
class GameReviewPlayerListItemRender : public ItemRenderer<GameReviewPlayerListData> {
public:
    static constexpr double MIN_HEIGHT = 90;
    static constexpr int COLUMNS = 6;

    /// The line of one action: its name and, for one that moves chips, the amount. Before the flop a later
    /// action shows what it added to the seat's earlier one.
    [[nodiscard]] static QString actionText(const GameReviewBetData& actions, std::size_t index,
                                            bool isBeforeFlop);

    /// The lines of the actions shown, by round of betting.
    [[nodiscard]] const std::array<std::vector<Ref<Label>>, 4>& actionLines() const { return _actionLines; }
    [[nodiscard]] const SmallPokerCard& holeCard(int index) const { return *_cards[index]; }

protected:
    void initialize() override;
    void draw() override;

private:
    void showPlayer();
    double showActions(double columnWidth);
    void showCards(double columnWidth, double height);

    Ref<Label> _name;
    Ref<Label> _result;
    Ref<Image> _winnerMark;
    std::array<Ref<SmallPokerCard>, 2> _cards;
    std::array<std::vector<Ref<Label>>, 4> _actionLines;
    Ref<NineSliceImage> _divider;
};

} // namespace cardora
