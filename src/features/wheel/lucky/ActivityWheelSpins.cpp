#include "features/wheel/lucky/ActivityWheelPopupPage.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/wheel/face/WheelMotion.h"
#include "features/wheel/lucky/WheelMessages.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/widgets/Label.h"
#include "ui/sharing/ShareButton.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

// The lucky wheel's count of free spins, and the spins that it spends or the player buys.

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr int COUNT_RETRIES = 3;
constexpr int NOT_ENOUGH_CHIPS = -2;
constexpr auto BOUGHT_SPIN_ASKED_AGAIN = 3s;
constexpr int HIGHEST_REWARD = 12;

/// The leading whole number of a spin reply, if it names a prize.
std::optional<int> rewardOf(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    const int reward = trimmed.left(digits).toInt();
    return reward >= 1 && reward <= HIGHEST_REWARD ? std::optional(reward) : std::nullopt;
}

} // namespace

// The count of free spins

void ActivityWheelPopupPage::requestCount() {
    httpService().POST(
        {{"mod", "dazhuanpan"}, {"act", "GetCanPlayTimes"}}, {this, &ActivityWheelPopupPage::onCount},
        {this, &ActivityWheelPopupPage::onCountFailure}, {this, &ActivityWheelPopupPage::onCountFailure});
}

void ActivityWheelPopupPage::onCount(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.isObject())
        return Utils::badNetworkHandler();
    _retriesLeft = COUNT_RETRIES;
    const Value price = reply["money"];
    _price = price.isNumber() || Utils::wholeNumberOf(price.toString()) ? price.toLong() : 0;
    showCount(reply["times"].toInt());
    if (*_count <= 0) {
        setButtonLook(ButtonLook::Price);
        complete.emit();
    } else if (!_spinning) {
        setButtonLook(ButtonLook::Spin);
    }
}

void ActivityWheelPopupPage::onCountFailure() {
    if (_retriesLeft > 0) {
        --_retriesLeft;
        requestCount();
    }
    Utils::badNetworkHandler();
    showCount(std::nullopt);
    setButtonLook(ButtonLook::Disabled);
}

void ActivityWheelPopupPage::showCount(std::optional<int> count) {
    _count = count;
    _countLabel->setText(count ? QString::number(*count) : QString());
}

// Spins

void ActivityWheelPopupPage::onTurn() {
    if (_spinning)
        return;
    SoundManager::playButtonClickSound();
    _share->putAway();
    // Until the count is known, nobody can tell a free spin from a bought one.
    if (!_count)
        return;
    if (*_count == 0)
        return offerPurchase();
    if (*_count > 0)
        spendFreeSpin();
}

void ActivityWheelPopupPage::spendFreeSpin() {
    showCount(*_count - 1);
    setButtonLook(ButtonLook::Disabled);
    _prizeText.clear();
    _motion->clearTarget();
    _spinning = true;
    httpService().POST({{"mod", "dazhuanpan"}, {"act", "Play"}}, {this, &ActivityWheelPopupPage::onPlay},
                       {this, &ActivityWheelPopupPage::onSpinFailure},
                       {this, &ActivityWheelPopupPage::onSpinFailure});
}

void ActivityWheelPopupPage::onPlay(const QString& text) {
    if (text.trimmed() == u"0") {
        stopAnimation();
        Utils::showTopTip(wheelMessage("NO_TIMES_LEFT_MSG"));
        complete.emit();
        return;
    }
    const auto reward = rewardOf(text);
    if (!reward)
        return onSpinFailure();
    setRewardAndSlowDown(*reward);
    startAnimation();
    _spinning = true;
}

void ActivityWheelPopupPage::onSpinFailure() {
    stopAnimation();
    Utils::badNetworkHandler();
}

void ActivityWheelPopupPage::offerPurchase() {
    DialogRequest dialog{.message =
                             Localization::getText("ACTIVITY.ACT_WHEEL_BUY_WHEEL_TIMES", Amount(_price)),
                         .confirm = Localization::getText("COMMON.CONFIRM"),
                         .callback = {this, [this](DialogCallback answer) {
                                          if (answer == DialogCallback::CONFIRM)
                                              buySpin();
                                      }}};
    context().dispatchEventWith(OPEN_DIALOG, dialog);
}

// The bought spin counts as the player's turn at once and the wheel turns while the servers answer. An answer
// that does not come is asked for again under the same order, which the servers charge and spin once, until
// it comes or the login ends.
void ActivityWheelPopupPage::buySpin() {
    if (_spinning)
        return;
    _spinning = true;
    _order = QString("%1-%2").arg(userField("uid").toString()).arg(Clock::wallTime().toMSecsSinceEpoch());
    _hasSaidItWaits = false;
    showCount(1);
    setButtonLook(ButtonLook::Disabled);
    _prizeText.clear();
    _motion->clearTarget();
    startAnimation();
    askForBoughtSpin();
}

void ActivityWheelPopupPage::askForBoughtSpin() {
    if (_order.isEmpty())
        return;
    const Callback<> unanswered{this, [this] { onBoughtSpinUnanswered(); }};
    httpService().POST({{"mod", "dazhuanpan"}, {"act", "moneyPlay"}, {"order", _order}},
                       {this,
                        [this, order = _order](const QString& text) {
                            // A late answer to an earlier asking of a spin that has been answered already.
                            if (order == _order)
                                onMoneyPlay(text);
                        }},
                       unanswered, unanswered);
}

void ActivityWheelPopupPage::onBoughtSpinUnanswered() {
    if (!std::exchange(_hasSaidItWaits, true))
        Utils::showTopTipById("ACTIVITY.ACT_WHEEL_BUY_WAITING");
    (void)setTimeout(BOUGHT_SPIN_ASKED_AGAIN, {this, [this] { askForBoughtSpin(); }});
}

// A reply that names no number tells nothing of the purchase, which is asked for again.
void ActivityWheelPopupPage::onMoneyPlay(const QString& text) {
    const auto reply = Utils::wholeNumberOf(text.trimmed());
    if (!reply)
        return onBoughtSpinUnanswered();
    _order.clear();
    showCount(0);
    if (reply && *reply >= 1 && *reply <= HIGHEST_REWARD) {
        takePrice();
        Utils::showTopTip(Localization::getText("ACTIVITY.ACT_WHEEL_BOUGHT_SPIN_TURNING", Amount(_price)));
        SoundManager::playButtonClickSound();
        setRewardAndSlowDown(*reply);
        startAnimation();
        _spinning = true;
        return;
    }
    stopAnimation();
    lookAsCount();
    Utils::showTopTipById(reply == NOT_ENOUGH_CHIPS ? "ACTIVITY.ACT_WHEEL_NOT_SUFFICIENT_FUNDS"
                                                    : "ACTIVITY.ACT_WHEEL_BUY_REFUSED");
}

// An answer at once shows the price taken at once. After a wait the balance's push may have come already, so
// the game asks the servers for the balance instead of taking the price a second time.
void ActivityWheelPopupPage::takePrice() {
    if (_hasSaidItWaits)
        return context().dispatchEventWith(CommandEventNames::MONITOR_MONEY_VX_CHANGE);
    if (const auto user = userData())
        user->addMoney(-_price);
}

} // namespace cardora
