/*
 * Runs a slot spin from the handle's pull to the reel's end, and repeats it in auto play. A pull
 * dispatches the bet and starts the reel as if no result would come; the reply then updates the
 * chips and hands cards and win to the reel. At the end the win that the reel showed is announced,
 * and the handle is freed or left to auto play. _slotActive is set by a pull and cleared at the
 * spin's end, and holds off further pulls meanwhile. The lucky cards are fetched apart from the
 * spins, over HTTP.
 */
#include "features/minigames/slot/SlotMachine.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/SlotSuccData.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/TableUserData.h"
#include "domain/social/OpenGraphStory.h"
#include "features/minigames/slot/FlashBar.h"
#include "features/minigames/slot/Handle.h"
#include "features/minigames/slot/SlotBackground.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotPokers.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ToggleButton.h"
#include "util/Formatter.h"
#include "util/Utils.h"
#include "util/hand/CalculateCardType.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"
#include "util/text/TextStyleSource.h"

// The slot machine's spins, its auto play and its lucky cards.

namespace cardora {

namespace {

// The bet-spent label beside the closed drawer.
constexpr double MINUS_LABEL_GAP = 24;
constexpr double MINUS_FONT_SIZE = 24;
constexpr QRgb MINUS_COLOR = 0xECCE0B;
constexpr double MINUS_DROP = 4;
constexpr double MINUS_TAB_GAP = 8;
constexpr auto MINUS_SLIDE = 1s;
/// The fade begins this long after the slide has.
constexpr auto MINUS_WAIT = 2s;
constexpr auto MINUS_FADE = 1s;
constexpr double MINUS_FADED = 0.1;

constexpr auto PULL_ICON = 200ms;
constexpr auto WIN_ICON = 1000ms;
constexpr auto WIN_FLASH = 2000ms;

/// Three of a kind and better are worth a post.
constexpr int STRONG_HAND = 5;

// The uid is part of the key, so accounts that share a cookie store are remembered separately.
[[nodiscard]] QString strongHandKey() {
    return CookieKeys::SENDED_SLOT_OG + userField("uid").toString();
}

[[nodiscard]] bool isDrawable(const SlotPokers::Line& cards) {
    return std::ranges::all_of(cards, [](Card card) { return Cards::isValid(card); });
}

} // namespace

// A spin

// A pull that comes while another is on its way, or while the reel turns, is not a second spin.
void SlotMachine::onPull() {
    if (_slotActive)
        return;
    if (isContentAttached())
        SoundManager::playSound(Sounds::SlotPull);
    showSideIcon("down", PULL_ICON);
    context().dispatchEventWith(CommandEventNames::USER_PLAY_SLOT, qint64(_betMoney));
    // While a win is flashing the bar keeps it; the timer set in onSpinEnd then puts up this
    // spin's jackpot.
    if (!_flashBar->running())
        _flashBar->setJackpot(_betMoney * JACKPOT_TIMES);
    // The spin starts out as lost: unless onSpinResult clears the flag before the reel's pause
    // ends, the reel makes up a losing line and shows no win.
    _pokers->setWinMoney(0);
    _pokers->setPacketLoss(true);
    _pokers->startTurnPokers();
    _handle->setTouchable(false);
    _slotActive = true;
}

void SlotMachine::onSpinResult(const SlotSuccData& result) {
    // The chips follow the reply at once, even when it comes too late for the reel or its cards
    // cannot be drawn.
    setMoney(result.modifyMoney);
    // Cards that cannot be drawn leave the reel on its losing line, and a win on them is not shown.
    if (isDrawable(result.cards)) {
        _pokers->setWinMoney(result.winMoney);
        _pokers->setCards(result.cards);
        _pokers->setPacketLoss(false);
    }
    postStrongHand(result);
    if (!isContentAttached())
        showBetSpent();
}

// The reel is not stopped here. The packet-loss flag from onPull stays set, so the spin runs its
// full length and ends on a random line without a win.
void SlotMachine::onSpinRefused(qint64 money) {
    setMoney(money);
    Utils::showTopTipById("ROOM.NOT_ENOUGH_MONEY_PLAY_SLOT");
}

// Takes the server's balance as it stands instead of reckoning with the bet or the win. The seat
// of a seated player holds a chip total of its own, which would otherwise keep the old sum.
void SlotMachine::setMoney(qint64 money) {
    const auto user = userData();
    if (!user)
        return;
    user->takeServersMoney(money);
    if (SeatManager::selfInSeat()) {
        if (const auto seat = SeatManager::getSelfSeat(); seat && seat->seatData())
            seat->seatData()->totalChips = money;
    }
}

void SlotMachine::postStrongHand(const SlotSuccData& result) {
    if (!isDrawable(result.cards) || !userData())
        return;
    // Both single-card arguments are NO_CARD, so the five cards of the reel alone make the hand.
    if (CalculateCardType::calculateType(NO_CARD, NO_CARD, result.cards) < STRONG_HAND)
        return;
    if (cookieService().readBoolean(strongHandKey(), false))
        return;
    context().dispatchEventWith(CommandEventNames::SOCIAL_OG, {.type = "slot"});
    cookieService().writeBoolean(strongHandKey(), true);
}

void SlotMachine::showBetSpent() {
    if (!_minusChipSprite) {
        _minusChipSprite = make<Sprite>();
        _minusChipSprite->setTouchable(false);
        const auto icon = _minusChipSprite->add<Image>("play-expression-minus-money-icon");
        _minusChipLabel = _minusChipSprite->add<Label>(
            QString(),
            TextFormat::bitmap(NUMBER_FONT, layoutScale(MINUS_FONT_SIZE), MINUS_COLOR, TextAlign::Center));
        _minusChipLabel->setX(icon->width() + layoutScale(MINUS_LABEL_GAP));
    }
    _minusChipLabel->setText(Localization::getText("COMMON.NUMBER_CURRENCY_LABEL") +
                             Formatter::glance(Amount::of(_betMoney), false));
    _minusChipLabel->setY(layoutCenter(0, _minusChipSprite->childAt(0)->height(), _minusChipLabel->height()));
    // The next spin may come before the last label has faded; the old tweens would go on moving
    // and fading the reused sprite.
    killTweensOf(_minusChipSprite);
    addChild(_minusChipSprite);
    _minusChipSprite->setAlpha(1);
    _minusChipSprite->setPosition(0, layoutCenter(0, _slotBg->height(), _minusChipSprite->height()) +
                                         layoutScale(MINUS_DROP));
    tween(_minusChipSprite, MINUS_SLIDE)
        .x(_sideBtn->x() - _minusChipSprite->width() - layoutScale(MINUS_TAB_GAP));
    // Counted from the start, the slide ends at 1 s, the label rests until 2 s and reaches alpha
    // 0.1 at 3 s, when it is taken off. The sprite is kept for the next spin, hence the reset to
    // alpha 1 above.
    tween(_minusChipSprite, MINUS_FADE)
        .delay(MINUS_WAIT)
        .alpha(MINUS_FADED)
        .then({this, [this] { _minusChipSprite->removeFromParent(); }});
}

void SlotMachine::onSpinEnd() {
    _slotActive = false;
    if (const qint64 win = _pokers->cloneWinMoney(); win != 0) {
        if (isContentAttached()) {
            SoundManager::playSound(Sounds::ChipDropping);
            _flashBar->startFlash(double(win));
            // The timer of an earlier win would otherwise stop this flash before its 2000 ms are
            // up.
            _flashEnd.cancel();
            _flashEnd = setTimeout(WIN_FLASH, {this, [this] {
                                                   _flashBar->stopFlash();
                                                   // A spin begun during the flash skipped its jackpot
                                                   // in onPull, so it is put up now, at the current
                                                   // bet.
                                                   if (_slotActive)
                                                       _flashBar->setJackpot(_betMoney * JACKPOT_TIMES);
                                               }});
        } else {
            showWinWhileClosed(win);
        }
    }
    // Without auto play the handle is freed. With the interval already running nothing is done
    // here, as the next pull is left to it; if auto play was switched on during this spin, it
    // starts now.
    if (!isAutoPlaying())
        _handle->setTouchable(true);
    else if (!_interval.isRunning())
        startAutoPlay();
}

void SlotMachine::showWinWhileClosed(qint64 win) {
    if (cookieService().readBoolean(CookieKeys::ROOM_SLOT_NEED_TIPS, true)) {
        TopTipRequest tip{.message = Localization::getText("ROOM.SLOT_WIN_TOP_TIP", Amount(win)),
                          .image = make<Image>("slot-win-top-tip-icon")};
        context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP, tip);
    }
    showSideIcon("glow", WIN_ICON);
}

// Auto play

bool SlotMachine::isAutoPlaying() const {
    return _autoBtn && _autoBtn->isSelected();
}

// Switched on while a pull or a spin is under way, auto play waits for that spin's end.
void SlotMachine::onAutoChange(bool isOn) {
    _autoTick->setVisible(isOn);
    if (isOn) {
        SoundManager::playSound(Sounds::SlotAutoBet);
        if (!_slotActive && !_handle->isPulling())
            startAutoPlay();
        _handle->setTouchable(false);
        return;
    }
    // With a pull or a spin still under way the handle stays locked; onSpinEnd frees it, as the
    // button is no longer selected by then.
    if (!_slotActive && !_handle->isPulling())
        _handle->setTouchable(true);
    stopAutoPlay();
}

void SlotMachine::startAutoPlay() {
    _handle->setTouchable(false);
    _handle->autoHandle();
    // Restarted with the pull, so the wait for the next one is counted from here.
    _interval.reset();
    _interval.start();
}

void SlotMachine::stopAutoPlay() {
    _interval.reset();
}

void SlotMachine::autoPull() {
    if (!_slotActive)
        _handle->autoHandle();
}

// Lucky cards

void SlotMachine::requestLuckyPoker() {
    // The count is tested before it is lowered: a start of 2 allows three requests, made at 2, 1
    // and 0, and ends at -1.
    if (_retryTimes < 0)
        return;
    --*_retryTimes;
    httpService().POST({{"mod", "tiger"}, {"act", "getLucky"}}, {this, &SlotMachine::onLuckyPoker},
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

void SlotMachine::onLuckyPoker(const QString& reply) {
    const Value result = Value::parse(reply);
    // A reply without ret has no number there, which also differs from 0, so it is asked for again
    // too.
    if (!result.isObject() || result["ret"].number() != 0 || !result.has("lucky"))
        return requestLuckyPoker();
    _luckyTimes = result["times"].toInt();
    _luckyPoker.clear();
    for (const QChar card : result["lucky"].toString())
        _luckyPoker.append(card);
    _flashBar->setLucky(_luckyPoker);
    if (_slotBonusPopUp) {
        _slotBonusPopUp->setLuckyPoker(_luckyPoker);
        _slotBonusPopUp->setLuckyTimes(_luckyTimes);
    }
}

} // namespace cardora
