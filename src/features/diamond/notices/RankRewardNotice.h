#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;
class Image;

/// Tells the player of a top-three place in yesterday's ranking and leads to the ranking, where the reward is
/// claimed. Each notice is shown once.
class RankRewardNotice : public PopUp {
public:
    static constexpr QSizeF SIZE{550, 350};

    /// Loads the activity's pictures first, when they are not there yet.
    void show();
    void hide();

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
    void draw() override;

    [[nodiscard]] int shownRank() const;

private:
    void popWindows();

    int _rank;
    double _fadeFrom;
};

} // namespace cardora
