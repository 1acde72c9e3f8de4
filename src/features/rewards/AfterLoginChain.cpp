/*
 * Decides from the user's login fields which greeting pop-ups to show and runs them in order.
 * start() goes to the tutorial offer, to the newcomer's reward or straight to the daily reward,
 * and the first two lead on to the daily one through their callbacks. The daily step also
 * schedules the rank checks, which ask the server and announce a reward by an event. Timers,
 * replies and pop-up callbacks are bound to the owner in _login, so start() has to make it before
 * anything else.
 */
#include "features/rewards/AfterLoginChain.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/diamond/notices/ActDiamondRewardPopup.h"
#include "features/diamond/notices/ActgoldenRewardPopup.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/support/Singleton.h"
#include "framework/task/LoginTime.h"

namespace cardora {

namespace {

constexpr auto RANK_CHECK_DELAY = 4000ms;
constexpr int DIAMOND = 1;
constexpr int GOLDEN_KEY = 2;
constexpr int HIGHEST_ANNOUNCED_RANK = 3;
constexpr int PENALTY_KICK_ON = 1;
constexpr int PENALTY_KICK_REWARD = 1;
constexpr int LAST_NEWCOMER_STEP = 3;

/// The first login of an account comes as 1 or as the text "1".
bool isFirstLogin() {
    return userField("firstin").toString() == "1";
}

} // namespace

AfterLoginChain& AfterLoginChain::instance() {
    return Singleton::getInstance<AfterLoginChain>();
}

AfterLoginChain::AfterLoginChain() {
    // The diamond rank news travels as an event: onDiamondRank() reaches showDiamondRankReward()
    // only through this listener.
    context().addEventListener(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP,
                               {this, &AfterLoginChain::showDiamondRankReward});
}

void AfterLoginChain::start() {
    _login = make<Owner>();
    const int step = userField("loginRewardStep").toInt();
    const bool firstLogin = isFirstLogin();
    // On the first login any step but 0 is due, later only 1 to 3: a step of 4 shows the
    // newcomer's reward on the first login but is passed over on the next.
    const bool dueStep = firstLogin ? step != 0 : step >= 1 && step <= LAST_NEWCOMER_STEP;
    if (firstLogin && userField("newCourse").exists())
        return offerTutorial(dueStep ? step : std::optional<int>());
    if (!dueStep)
        return checkDailyFirstInNeedTrigger();
    showNewcomer(step, firstLogin);
}

// The chain goes on once the player is done with the offer, or with the tutorial that it started.
void AfterLoginChain::offerTutorial(std::optional<int> dueStep) {
    if (dueStep)
        model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, false);
    // The flag has been cleared above, before the tutorial can run. Passing false keeps
    // showNewcomer() from clearing it again, over whatever was stored there in the meantime.
    _tutorialOffer = make<StartTutoriaPopup>(Callback<>{_login->get(), [this, dueStep] {
                                                            if (dueStep)
                                                                showNewcomer(*dueStep, false);
                                                            else
                                                                checkDailyFirstInNeedTrigger();
                                                        }});
    (*_tutorialOffer)->showStartTutoriaPopup();
}

void AfterLoginChain::showNewcomer(int step, bool isFirstLogin) {
    if (isFirstLogin)
        model().setData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD, false);
    _newcomer = make<NewRegisterRewardPopUp>(
        step, Callback<>{_login->get(), [this] { checkDailyFirstInNeedTrigger(); }});
    (*_newcomer)->show();
}

void AfterLoginChain::checkDailyFirstInNeedTrigger() {
    // The rank checks below are timed from here, not from the closing of the page, and they are
    // scheduled even if the page finds no reward to show.
    _daily = make<NewLoginRewardPopup>();
    (*_daily)->show();
    const int diamond = userField("diamond").toInt();
    if (diamond == DIAMOND || diamond == GOLDEN_KEY)
        (void)setTimeout(RANK_CHECK_DELAY, {_login->get(), [this] { checkDiamondRank(); }});
    if (userField("football").toInt() == PENALTY_KICK_ON)
        (void)setTimeout(RANK_CHECK_DELAY, {_login->get(), [this] { checkPenaltyKickRank(); }});
}

void AfterLoginChain::checkDiamondRank() {
    httpService().POST({{"mod", "diamond"}, {"act", "checkRank"}},
                       {_login->get(), [this](const QString& text) { onDiamondRank(text); }});
}

void AfterLoginChain::onDiamondRank(const QString& text) {
    const Value reply = Value::parse(text);
    const int rank = reply["ret"].toInt();
    // Ranks outside 1 to 3 are passed over in silence.
    if (rank >= 1 && rank <= HIGHEST_ANNOUNCED_RANK)
        context().dispatchEventWith(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP, rank);
}

void AfterLoginChain::showDiamondRankReward(int rank) {
    // The field is read again when the event comes and picks the pop-up: 1 the diamond one, 2 the
    // golden one, any other value none.
    const int skin = userField("diamond").toInt();
    if (skin == DIAMOND)
        make<ActDiamondRewardPopup>(rank)->show();
    else if (skin == GOLDEN_KEY)
        make<ActgoldenRewardPopup>(rank)->show();
}

void AfterLoginChain::dayPassed() {
    // Without a login there is no owner to bind the request to, so nothing is asked.
    if (*_login && userField("football").toInt() == PENALTY_KICK_ON)
        checkPenaltyKickRank();
}

void AfterLoginChain::checkPenaltyKickRank() {
    httpService().POST({{"mod", "mobileCup"}, {"act", "rankReward"}},
                       {_login->get(), [this](const QString& text) { onPenaltyKickRank(text); }});
}

void AfterLoginChain::onPenaltyKickRank(const QString& text) {
    const Value reply = Value::parse(text);
    // A reply that is no object, or whose ret is not 1, opens no dialog.
    if (!reply.isObject() || reply["ret"].toInt(0) != PENALTY_KICK_REWARD || !reply["ret"].number())
        return;
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("ACTIVITY.ACT_PENALTY_KICK_TOTAL_REWARD",
                                                       reply["rank"].toString(), reply["text"].toString()),
                      .confirm = Localization::getText("COMMON.CONFIRM")});
}

} // namespace cardora
