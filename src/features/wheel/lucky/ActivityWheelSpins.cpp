#include "features/wheel/lucky/ActivityWheelPopupPage.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/wheel/face/WheelMotion.h"
#include "features/wheel/lucky/WheelMessages.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/widgets/Label.h"
#include "ui/sharing/ShareButton.h"
#include "util/Formatter.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

// The lucky wheel's count of free spins, and the spins that it spends or the player buys.

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr int COUNT_RETRIES = 3;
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
    DialogRequest dialog{.message = Localization::getText("ACTIVITY.ACT_WHEEL_BUY_WHEEL_TIMES",
                                                          Formatter::formatNumberWithSplit(_price)),
                         .confirm = Localization::getText("COMMON.CONFIRM"),
                         .callback = {this, [this](DialogCallback answer) {
                                          if (answer == DialogCallback::CONFIRM)
                                              buySpin();
                                      }}};
    context().dispatchEventWith(OPEN_DIALOG, dialog);
}

void ActivityWheelPopupPage::buySpin() {
    if (_spinning)
        return;
    _spinning = true;
    const Callback<> failed{this, [this] {
                                _spinning = false;
                                Utils::badNetworkHandler();
                            }};
    httpService().POST({{"mod", "dazhuanpan"}, {"act", "moneyPlay"}},
                       {this, &ActivityWheelPopupPage::onMoneyPlay}, failed, failed);
}

void ActivityWheelPopupPage::onMoneyPlay(const QString& text) {
    if (text.isEmpty()) {
        _spinning = false;
        return;
    }
    const auto reply = Utils::wholeNumberOf(text);
    if (reply && *reply >= 1 && *reply <= HIGHEST_REWARD) {
        if (const auto user = userData())
            user->addMoney(-_price);
        _boughtOnce = true;
        setButtonLook(ButtonLook::Disabled);
        Utils::showTopTipById("ACTIVITY.ACT_WHEEL_BUY_TIMES_SUCCEED");
        SoundManager::playButtonClickSound();
        setRewardAndSlowDown(*reply);
        startAnimation();
        _spinning = true;
        return;
    }
    if (reply == -2)
        Utils::showTopTipById("ACTIVITY.ACT_WHEEL_NOT_SUFFICIENT_FUNDS");
    else
        Utils::badNetworkHandler();
    stopAnimation();
}

} // namespace cardora
