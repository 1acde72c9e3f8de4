#pragma once

#include "features/tournaments/MatchCommonPopUp.h"

#include <array>

namespace cardora {

class Button;
class Image;
class SlotCheck;
class ToggleGroup;
class TournamentReward;
struct TournamentVO;

/// Signs the player up for one run of a tournament: its rewards by place on two pages, the fee in the one or
/// two currencies that it takes, the start, and the apply button.
class TournamentApplyPopUp : public MatchCommonPopUp {
public:
    TournamentApplyPopUp();

    void setData(Ref<TournamentVO> tournament);

protected:
    void initialize() override;
    void draw() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void addRewards();
    void addFeeRows();
    void fill();
    void fillFees();
    void showTwoChoices(const QString& first, const QString& second);
    void turnPage();
    void apply();
    [[nodiscard]] int payType() const;

    Ref<TournamentVO> _tournament;
    Ref<Sprite> _strip;
    std::array<Ref<TournamentReward>, 5> _rewards;
    Ref<Button> _previous;
    Ref<Button> _next;
    bool _isOnSecondPage = false;
    Ref<Sprite> _oneFeeRow;
    Ref<Label> _fee;
    Ref<Label> _startTime;
    Ref<Sprite> _twoChoiceRow;
    Ref<Label> _choiceLabel;
    std::array<Ref<SlotCheck>, 2> _choices;
    Ref<ToggleGroup> _choiceGroup;
    Ref<Button> _applyButton;
    Owner _whileShown;
};

} // namespace cardora
