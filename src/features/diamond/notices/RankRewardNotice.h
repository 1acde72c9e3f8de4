#pragma once

#include "features/diamond/DiamondPopUp.h"

namespace cardora {

class Button;

/// Tells the player of a top-three place in yesterday's ranking and leads to the ranking, where the reward is
/// claimed. Each notice is shown once.
class RankRewardNotice : public DiamondPopUp {
public:
    static constexpr QSizeF SIZE{550, 350};

    [[nodiscard]] int rank() const { return _rank; }

protected:
    static constexpr int PODIUM = 3;
    /// Design pixels on each side of a button's label.
    static constexpr double BUTTON_PADDING = 20;

    /// `rank` 1 to 3; any other shows as the first.
    RankRewardNotice(int rank, double fadeFrom);

    /// Where the text's gap begins, and how far the text rises from the gap's middle.
    struct TextPlace {
        double top;
        double rise = 0;
    };

    /// Panel, pictures and title.
    virtual TextPlace buildArt() = 0;
    virtual Ref<Button> makeButton() = 0;
    virtual void buildCloseButton() = 0;
    virtual void onButton() = 0;

    void initialize() override;
    [[nodiscard]] bool closesOnPassiveLeave() const override { return false; }

    [[nodiscard]] int shownRank() const;

private:
    int _rank;
};

} // namespace cardora
