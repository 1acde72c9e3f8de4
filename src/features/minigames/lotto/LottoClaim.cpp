/*
 * Sends the request that pays out one prize and repeats it until the server confirms or the player
 * gives up. Replies and failures both end in onAnswer, which finishes the claim, sets a timer for
 * the next attempt or opens the retry dialog. Listeners learn of progress through the two signals
 * and read the flags from the claim.
 */
#include "features/minigames/lotto/LottoClaim.h"

#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"

#include <QRegularExpression>

namespace cardora {

LottoClaim::LottoClaim(Ref<SuperLottoVO> prize) : _prize(std::move(prize)) {}

// A claim without a prize reports 0.
qint64 LottoClaim::rewardId() const {
    return _prize ? _prize->rewardId : 0;
}

// Reads only the number at the start of the reply, after optional spaces. "0" and " 0,500" count
// as paid, "1" and "error" do not, and a missing reply stands for a failed request.
bool LottoClaim::isPaid(const std::optional<QString>& reply) {
    if (!reply)
        return false;
    static const QRegularExpression leadingNumber(R"(^\s*([+-]?\d+))");
    const QRegularExpressionMatch match = leadingNumber.match(*reply);
    return match.hasMatch() && match.captured(1).toLongLong() == 0;
}

void LottoClaim::start() {
    _attempts = 0;
    _isRunning = true;
    setLoading(true);
    attempt();
}

void LottoClaim::attempt() {
    ++_attempts;
    const auto onReply = [this](const QString& reply) { onAnswer(reply); };
    const auto onFailure = [this] { onAnswer(std::nullopt); };
    httpService().POST({{"mod", "duojindao"}, {"act", "reward"}, {"id", QString::number(rewardId())}},
                       {this, onReply}, {this, onFailure}, {this, onFailure});
}

void LottoClaim::onAnswer(const std::optional<QString>& reply) {
    if (isPaid(reply)) {
        // The flags are set before either signal goes out, since listeners read them. setLoading
        // comes last and raises changed, which lets the claimed text appear.
        _isClaimed = true;
        _isRunning = false;
        succeeded.emit();
        setLoading(false);
        return;
    }
    // The first and second failures wait for the timer, and the third opens the dialog. The count
    // is not reset after that, so a failed fourth attempt leads straight back to the dialog.
    if (_attempts < ATTEMPTS) {
        _retry = setTimeout(RETRY_AFTER, {this, &LottoClaim::attempt});
        return;
    }
    setLoading(false);
    askToRetry();
}

// Each retry that the player asks for is one attempt more, with no spinner.
void LottoClaim::askToRetry() {
    // The claim still counts as running while the dialog is open, so showing the same prize again
    // reuses it. Any choice but confirm ends it unpaid.
    const auto onChoice = [this](DialogCallback choice) {
        if (choice == DialogCallback::CONFIRM)
            attempt();
        else
            _isRunning = false;
    };
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                DialogRequest{.message = Localization::getText("LOTTO.REWARD_FAIL"),
                                              .confirm = Localization::getText("COMMON.RETRY"),
                                              .callback = {this, onChoice}});
}

void LottoClaim::setLoading(bool isLoading) {
    _isLoading = isLoading;
    changed.emit();
}

} // namespace cardora
