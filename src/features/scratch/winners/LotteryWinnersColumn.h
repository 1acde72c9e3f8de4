#pragma once

#include "platform/core/Value.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class LotteryLightBorder;
class NineSliceImage;
template <class Item>
class List;

/// The scratch ticket's prize column: the prize band in its gold frame and lights, and under it the winners
/// list, which unfolds from behind the band at its button and folds back.
class LotteryWinnersColumn : public Sprite {
public:
    /// The frame round the band, in design pixels; it grows by the list's height as the list unfolds.
    static constexpr QSizeF FRAME_SIZE{280, 104};
    static constexpr QPointF BAND_AT{6, 6};

    LotteryWinnersColumn();
    ~LotteryWinnersColumn() override;

    [[nodiscard]] Button& winnersButton() const { return *_winnersButton; }
    [[nodiscard]] LotteryLightBorder& lightBorder() const { return *_lightBorder; }

    /// Fully folded: the frame at its band's height and the list at its folded place.
    [[nodiscard]] bool isFolded() const;
    /// Unfolds the list if it is fully folded, and folds it otherwise.
    void toggle();
    void foldAtOnce();
    void setWinners(const std::vector<Value>& winners);

private:
    void stopFolding();

    Ref<NineSliceImage> _frame;
    Ref<LotteryLightBorder> _lightBorder;
    Ref<Sprite> _listContainer;
    Ref<List<Value>> _winnersList;
    Ref<Button> _winnersButton;
};

} // namespace cardora
