/*
 * Talks to the server about the ticket and sets the operation button by its answers. Each request
 * names an action of the "ticket" module and has its own reply handler. "sub" and "reward" feed a
 * failure into that handler as an empty text, so that failed requests and unusable replies share
 * one retry path. The button either buys a ticket or asks for the next one, and _newFlag decides
 * whether a ticket in play must be given up first. New tickets arrive through sendUse, whose
 * replies go to onUse.
 */
#include "features/scratch/LotteryTicketPopupPage.h"

#include "domain/Amount.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/scratch/winners/LotteryWinnersColumn.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/widgets/Button.h"
#include "util/Currency.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

// The ticket's requests after its dealing: the count, starting, settling, buying, giving up and the winners,
// with the operation button that sends most of them.

namespace cardora {

namespace {

using namespace UIEventNames;

} // namespace

// The caller chooses what a failure does: at opening the request is repeated, while from the
// button the player is only told and can press again.
void LotteryTicketPopupPage::sendUse(const Callback<>& onFailure) {
    httpService().POST({{"mod", "ticket"}, {"act", "use"}}, {this, &LotteryTicketPopupPage::onUse}, onFailure,
                       onFailure);
}

void LotteryTicketPopupPage::useAtOpening() {
    sendUse({this, &LotteryTicketPopupPage::onUseFailureAtOpening});
}

void LotteryTicketPopupPage::onUseFailureAtOpening() {
    Utils::badNetworkHandler();
    _firstAdded = true;
    if (_retryUseLotteryTimes-- >= 0)
        useAtOpening();
}

void LotteryTicketPopupPage::onCount(const QString& text) {
    // An empty reply, or one that is no number, leaves the count as it was.
    if (const auto count = Utils::wholeNumberOf(text)) {
        // Only the number changes; the ticket in play and the button stay as they are.
        _lotteryNum = *count;
        showCount();
    }
}

void LotteryTicketPopupPage::sendSub() {
    // The empty text holds no number, so onSub treats the failure like a bad reply and draws on
    // the same budget.
    const Callback<> repeat{this, [this] { onSub(QString()); }};
    httpService().POST({{"mod", "ticket"}, {"act", "sub"}}, {this, &LotteryTicketPopupPage::onSub}, repeat,
                       repeat);
}

void LotteryTicketPopupPage::onSub(const QString& text) {
    const auto count = Utils::wholeNumberOf(text);
    // A negative count is treated as unusable, just like text that is no number.
    if (count && *count >= 0) {
        _lotteryNum = *count;
        showCount();
        showOperationByCount();
        return;
    }
    if (_retrySubLotteryTimes-- >= 0)
        sendSub();
}

/// A failed request is repeated like an unusable reply, so that a finished ticket is not left waiting for an
/// answer that never comes, its prize unpaid.
void LotteryTicketPopupPage::sendReward(bool tipsOnError) {
    const Callback<> failed{this, [this, tipsOnError] {
                                // Repeats are sent with false, so one settlement shows the network
                                // message once at most, however many attempts fail.
                                if (tipsOnError)
                                    Utils::badNetworkHandler();
                                onReward(QString());
                            }};
    httpService().POST({{"mod", "ticket"}, {"act", "reward"}}, {this, &LotteryTicketPopupPage::onReward},
                       failed, failed);
}

void LotteryTicketPopupPage::onReward(const QString& text) {
    // Both answers settle the ticket, and the count then decides what the button offers.
    if (text == u"1" || text == u"0") {
        showOperationByCount();
        _newFlag = false;
        return;
    }
    if (_retryRewardLotteryTimes-- >= 0)
        return sendReward(false);
    // With the budget spent, the ticket is let go without an answer. The button offers another try
    // whatever the count, and with the flag down the next press sends "use" without a question.
    showOperation(Operation::TryAgain);
    _newFlag = false;
}

// The operation button

void LotteryTicketPopupPage::showOperation(Operation operation) {
    _operation = operation;
    _operationButton->setLabel(Localization::getText(
        operation == Operation::Buy ? "ACTIVITY.ACT_LOTTERY_BUY_LOTTERY" : "ACTIVITY.ACT_LOTTERY_TRY_AGAIN"));
}

void LotteryTicketPopupPage::showOperationByCount() {
    // A count of 2 offers another try, a count of 0 offers to buy.
    showOperation(_lotteryNum > 0 ? Operation::TryAgain : Operation::Buy);
}

void LotteryTicketPopupPage::onOperation() {
    SoundManager::playButtonClickSound();
    // The action is passed as a pointer to a method and runs only on a confirmation; any other
    // answer leaves everything as it is.
    const auto ask = [this](const QString& message, void (LotteryTicketPopupPage::*action)()) {
        context().dispatchEventWith(OPEN_DIALOG,
                                    DialogRequest{.message = message,
                                                  .confirm = Localization::getText("COMMON.CONFIRM"),
                                                  .cancel = Localization::getText("COMMON.CANCEL"),
                                                  .callback = {this, [this, action](DialogCallback answer) {
                                                                   if (answer == DialogCallback::CONFIRM)
                                                                       (this->*action)();
                                                               }}});
    };
    // The price in the question is scaled like the prize in onUse: a buyprice of 500 and a
    // multiple of 2 ask for 1000.
    if (_operation == Operation::Buy) {
        const double price = _buyprice.value_or(0) * Currency::multiple();
        return ask(Localization::getText("ACTIVITY.ACT_LOTTERY_BUY_LOTTERY_TIP", Amount::of(price)),
                   &LotteryTicketPopupPage::buyTicket);
    }
    // Moving on would discard a ticket that is not settled, so the player is asked first.
    if (_newFlag)
        return ask(Localization::getText("ACTIVITY.ACT_LOTTERY_NOT_USED"), &LotteryTicketPopupPage::giveUp);
    sendUse({[] { Utils::badNetworkHandler(); }});
}

void LotteryTicketPopupPage::buyTicket() {
    // With no ticket in play, the covers stop taking touches while the new one is on its way, and
    // onUse frees them again. A ticket in play can still be wiped during the purchase.
    if (!_newFlag)
        setCoversTouchable(false);
    const Callback<> failed{[] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "ticket"}, {"act", "add"}}, {this, &LotteryTicketPopupPage::onAdd}, failed,
                       failed);
}

void LotteryTicketPopupPage::onAdd(const QString& text) {
    if (text.isEmpty())
        return;
    const auto count = Utils::wholeNumberOf(text);
    if (!count || *count < 0)
        return Utils::badNetworkHandler();
    if (*count == 0)
        return Utils::showTopTipById("ROOM.NOT_ENOUGH_CHIPS");
    // A ticket of its own words: the wheel's, which the design shares here, speak of a spin.
    Utils::showTopTipById("ACTIVITY.ACT_LOTTERY_BUY_SUCCEED");
    // A purchase during play only raises the count, because dealing now would replace the
    // unfinished ticket. For a reply of "3" the label shows 3 at once, and the dealt ticket brings
    // its own count later.
    if (!_newFlag)
        sendUse({[] { Utils::badNetworkHandler(); }});
    _lotteryNum = *count;
    showCount();
}

// "use" waits for the answer to "reward", so the old ticket is closed before the next one is
// requested. The answer's content does not matter. If the first request fails, no new ticket is
// requested and the current one stays on screen.
void LotteryTicketPopupPage::giveUp() {
    const Callback<> failed{[] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "ticket"}, {"act", "reward"}},
                       {this, [this, failed](const QString&) { sendUse(failed); }}, failed, failed);
}

// The winners list

void LotteryTicketPopupPage::toggleWinners() {
    // Sent on folding as well as on unfolding. The list moves without waiting for the reply, and
    // its rows follow in onWinners.
    httpService().POST({{"mod", "ticket"}, {"act", "show"}}, {this, &LotteryTicketPopupPage::onWinners},
                       {[] { Utils::badNetworkHandler(); }}, {[] { Utils::badNetworkHandler(); }});
    _winners->toggle();
}

void LotteryTicketPopupPage::onWinners(const QString& text) {
    const Value winners = Value::parse(text);
    // Any other reply leaves the rows that the list already has.
    if (winners.isArray())
        _winners->setWinners(winners.items());
}

} // namespace cardora
