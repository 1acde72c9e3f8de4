#pragma once

#include "domain/match/MatchUserOutData.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class Button;
class TableScreen;
class Image;
class Label;
class NineSliceImage;
class ShareButton;
class Sprite;

/// The finish of the first three places, over the whole table: the player's badge pops up under a burst of
/// ribbons and slides aside, the cup drops onto it, and a band with the place, the reward and the way on
/// fades in.
class NewKnockoutResult : public PopUp {
public:
    explicit NewKnockoutResult(TableScreen& screen);

    [[nodiscard]] MatchUserOutData& data() { return _data; }
    void setData(const MatchUserOutData& data) { _data = data; }

    /// Shows it once its pictures are loaded.
    void open();
    void hide();

    /// Neither the back key nor the hub's closing of pop-ups takes it away.
    void dismiss() override {}

protected:
    void initialize() override;

private:
    enum class Case { GOODS, KNOCKOUT, TOURNAMENT };

    [[nodiscard]] Case resultCase() const;
    [[nodiscard]] QString rewardLine() const;
    void addBadge();
    void addLabels();
    void addButtons(Sprite& group, double top);
    void addPrizeCard(const Label& title);
    void show();
    void play();
    void slideAside();
    void openBand();
    void onStageLeft();

    void returnToHall();
    void onGreenButton();

    TableScreen& _screen;
    MatchUserOutData _data;
    Ref<NineSliceImage> _band;
    Ref<Sprite> _badge;
    Ref<Image> _rewardPicture;
    Ref<Sprite> _labels;
    Ref<Button> _greenButton;
    Ref<ShareButton> _share;
    bool _isLoading = false;
};

} // namespace cardora
