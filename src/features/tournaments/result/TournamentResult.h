#pragma once

#include "domain/match/MatchUserOutData.h"
#include "features/tournaments/MatchCommonPopUp.h"

namespace cardora {

class AccountTextInput;
class Button;
class TableScreen;

/// The player's final place in a tournament and the reward, leading back to the hall; with a goods prize, the
/// form that asks where to send it.
class TournamentResult : public MatchCommonPopUp {
public:
    static constexpr double RESULT_WIDTH = 680;
    static constexpr double RESULT_HEIGHT = 480;
    static constexpr double RESULT_HEADER = 52;
    static constexpr double RESULT_BOTTOM = 92;

    TournamentResult(double popUpWidth, double popUpHeight, double headerHeight, double bottomHeight,
                     MatchUserOutData data, TableScreen& screen);

    /// The back key and a tap beside it leave it open.
    void dismiss() override {}

protected:
    void initialize() override;
    void removeFromStageHandler() override;

private:
    [[nodiscard]] bool isCongratulated() const;
    void addLines();
    void addForm();
    void addButton();
    void layOutLines();
    void submit();
    void leave();

    MatchUserOutData _data;
    TableScreen& _screen;
    Ref<Label> _rankLine;
    Ref<Label> _secondLine;
    Ref<Label> _rewardLine;
    Ref<AccountTextInput> _phone;
    Ref<AccountTextInput> _email;
    Ref<Label> _contactTip;
    Ref<Button> _button;
    Owner _whileSending;
};

} // namespace cardora
