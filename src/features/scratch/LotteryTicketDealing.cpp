/*
 * Turns the server's answer to "use" into a ticket in play and keeps the covers that lie over it.
 * onUse checks the reply and hands a complete ticket to deal, which resets the progress, fills the
 * cells, looks for the matching pair and ends with renewCovers. The covers live in two render
 * textures, and _coversDrawn says whether these hold pixels. The stamps kept in each area let
 * drawCovers rebuild a half-wiped cover after its texture was released.
 */
#include "features/scratch/LotteryTicketPopupPage.h"

#include "features/scratch/LotteryTicketCells.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/widgets/Button.h"
#include "util/Currency.h"
#include "util/Formatter.h"

#include <algorithm>

// Dealing: a reply of "use" becomes the ticket on screen, with its cells, its matching pair and whole covers.

namespace cardora {

namespace {

constexpr int LARGEST_PRIZE_TIMES = 1000;

/// Numbers compare as values: 7 equals "7".
bool sameNumber(const Value& one, const Value& other) {
    const auto a = one.number();
    const auto b = other.number();
    // If either side is no number, both are compared as text.
    return a && b ? *a == *b : one.toString() == other.toString();
}

/// A complete ticket: two winning numbers and eight cells of a number and its chips.
bool isCompleteTicket(const Value& number) {
    // deal and findRewardPair index these arrays without checks of their own, so the sizes 2, 8
    // and 2 have to be established here.
    if (!number.isObject() || !number["num"].exists() || !number["tag"].exists())
        return false;
    const Value& win = number["win"];
    const Value& lose = number["lose"];
    return win.isArray() && win.items().size() == 2 && lose.isArray() && lose.items().size() == 8 &&
           std::ranges::all_of(lose.items(),
                               [](const Value& cell) { return cell.isArray() && cell.items().size() == 2; });
}

} // namespace

void LotteryTicketPopupPage::onUse(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.isObject() || !reply["ret"].exists()) {
        // Repeated from what is left of the budget, however the request was sent.
        _firstAdded = true;
        if (_retryUseLotteryTimes-- >= 0)
            sendUse({this, &LotteryTicketPopupPage::onUseFailureAtOpening});
        return;
    }
    _buyprice = reply["buyprice"].number().value_or(0);
    const int ret = reply["ret"].toInt(-1);
    if (ret == 0) {
        // Nothing is dealt in this case: the count drops to 0, and the cells and covers stay as
        // they are.
        _lotteryNum = 0;
    } else if (ret == 1 && isCompleteTicket(reply["number"])) {
        deal(reply);
    }
    // initialize leaves the covers and the button locked, and this unlocks them after every usable
    // reply, whether or not it dealt a ticket.
    setCoversTouchable(true);
    _operationButton->setEnabled(true);
    showOperation(Operation::Buy);
    // The top prize follows from the price: a buyprice of 500 and a multiple of 1 give 500 * 1000
    // = 500,000 chips.
    showPrize("ACTIVITY.ACT_LOTTERY_MOST_REWARD",
              Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT",
                                    Formatter::glance(Amount::of(_buyprice.value_or(0) * LARGEST_PRIZE_TIMES *
                                                                 Currency::multiple()))));
    showCount();
    _retryUseLotteryTimes = RETRIES;
}

void LotteryTicketPopupPage::deal(const Value& reply) {
    _lotteryData = reply;
    const Value& number = reply["number"];
    _scratchedCount = 0;
    _useFlag = false;
    // Marks the ticket as unsettled, which makes onRemoved keep it, with its stamps, for the next
    // opening.
    _newFlag = true;
    _isScratchAreaExpose = false;
    _isWinningAreaExpose = false;
    _scratchRewardIndex = -1;
    _winningRewardIndex = -1;
    _lotteryNum = number["num"].toInt();
    _rewardFlag = number["tag"].toInt();
    if (_rewardFlag != 0)
        findRewardPair(number);
    for (int index = 0; index < SCRATCH_CELLS; ++index) {
        const Value& cell = number["lose"].items()[index];
        LotteryTicketScratchItemDark& dark = *_scratchCells[index];
        dark.setNumberText(cell.items()[0].toString());
        dark.setChipText(cell.items()[1].number().value_or(0));
        dark.setLightLabel(false);
        dark.setScratched(false);
    }
    for (int index = 0; index < WINNING_CELLS; ++index) {
        LotteryTicketWinningItemDark& dark = *_winningCells[index];
        dark.setWinnningText(number["win"].items()[index].toString());
        dark.setLightLabel(false);
        dark.setScratched(false);
    }
    // The texts must be set before this step, because validating lays the cells out and the check
    // points are placed from the label's bounds. The hit counts restart together with the points.
    for (Area* area : {&_scratch, &_winning}) {
        std::ranges::fill(area->pointsHit, 0);
        for (LotteryTicketCellDark* cell : area->cells)
            cell->validate();
    }
    renewCovers();
}

void LotteryTicketPopupPage::findRewardPair(const Value& number) {
    const auto& cells = number["lose"].items();
    for (int winning = 0; winning < WINNING_CELLS; ++winning) {
        for (int scratch = 0; scratch < SCRATCH_CELLS; ++scratch) {
            if (sameNumber(cells[scratch].items()[0], number["win"].items()[winning])) {
                _scratchRewardIndex = scratch;
                _winningRewardIndex = winning;
                // This leaves the inner loop only, so a match for the second winning number
                // replaces one for the first. With winning numbers 7 and 12, a 7 in cell 3 and a
                // 12 in cell 5, the pair ends as cell 5 and winning number 1.
                break;
            }
        }
    }
    // A winner without a matching cell plays as a losing ticket.
    if (_scratchRewardIndex < 0)
        _rewardFlag = 0;
}

void LotteryTicketPopupPage::renewCovers() {
    // The stamps go first, since drawCovers would otherwise rub the old ticket's traces into the
    // new covers.
    for (Area* area : {&_scratch, &_winning})
        area->wiped.clear();
    if (isOnStage())
        drawCovers();
    else
        releaseCovers();
}

void LotteryTicketPopupPage::drawCovers() {
    for (Area* area : {&_scratch, &_winning}) {
        area->texture->clear();
        area->texture->draw(*area->covers);
        stamp(*area, area->wiped);
    }
    _coversDrawn = true;
}

void LotteryTicketPopupPage::releaseCovers() {
    for (Area* area : {&_scratch, &_winning})
        area->texture->release();
    // show reads this flag and draws the covers again before the pop-up opens.
    _coversDrawn = false;
}

void LotteryTicketPopupPage::setCoversTouchable(bool touchable) {
    _scratch.cover->setTouchable(touchable);
    _winning.cover->setTouchable(touchable);
}

bool LotteryTicketPopupPage::coversTakeTouches() const {
    return _scratch.cover->isTouchable() && _winning.cover->isTouchable();
}

} // namespace cardora
