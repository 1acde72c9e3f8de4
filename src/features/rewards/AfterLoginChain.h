#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

#include <optional>

namespace cardora {

class NewLoginRewardPopup;
class NewRegisterRewardPopUp;
class StartTutoriaPopup;

/// The pop-ups that greet a player at every login, one after another: the newcomer's reward of the first
/// days, the daily login reward and, a little later, the news of a rank reward won yesterday. Each step
/// starts the next one through a callback; all of them end with the login that started them.
class AfterLoginChain : public Owner {
public:
    static AfterLoginChain& instance();

    AfterLoginChain();

    /// Starts this login's chain.
    void start();

    /// At midnight the penalty-kick rank is checked again, while its activity runs.
    void dayPassed();

private:
    void checkPenaltyKickRank();
    void checkDailyFirstInNeedTrigger();
    void checkDiamondRank();
    void onDiamondRank(const QString& text);
    void showDiamondRankReward(int rank);
    void onPenaltyKickRank(const QString& text);
    /// `dueStep` is the newcomer's reward to show after it, if one is due.
    void offerTutorial(std::optional<int> dueStep);
    void showNewcomer(int step, bool isFirstLogin);

    /// Whatever this login has scheduled and shown dies with it, silently.
    LoginState<Ref<Owner>> _login;
    LoginState<Ref<NewRegisterRewardPopUp>> _newcomer;
    LoginState<Ref<NewLoginRewardPopup>> _daily;
    LoginState<Ref<StartTutoriaPopup>> _tutorialOffer;
};

} // namespace cardora
