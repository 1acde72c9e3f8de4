/*
 * Shows a prize the player has won and runs its claim against the server. show finds or starts a
 * claim, opens the pop-up and fills it in; the claim's signals then update the spinner, the
 * loading text and the claimed text. Several claims can run at once, but only the one in _shown
 * affects the display. Claims belong to the pop-up object and not to its being open, so they carry
 * on after it is closed.
 */
#include "features/minigames/lotto/LottoRewardPopUp.h"

#include "domain/Amount.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoVO.h"
#include "domain/notices/DialogRequest.h"
#include "features/minigames/lotto/LottoClaim.h"
#include "features/tabletop/cards/CardType.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/Juhua.h"
#include "ui/effects/TurningImage.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{776, 460};
constexpr double EDGE = 16;
constexpr double LEFT_COLUMN = 320;
// What remains beside the left column and the two outer edges: 776 - 32 - 320 = 424.
constexpr double RIGHT_COLUMN = 776 - 2 * EDGE - LEFT_COLUMN;
constexpr double GLOW_SCALE = 4;
constexpr double CARD_SCALE = 0.8;
constexpr double CARD_GAP = 8;
constexpr double BUTTON_BAND = 76;
constexpr double BUTTON_MIN_WIDTH = 256;
constexpr double BUTTON_PADDING = 16;
constexpr double CLAIMED_X = 32;

// The chips with the currency sign in front.
[[nodiscard]] QString amountOf(qint64 chips) {
    return Localization::getText("COMMON.CURRENCY_LABEL") + Amount(chips).text();
}

} // namespace

LottoRewardPopUp::LottoRewardPopUp() : DefaultPopUp(SIZE.width(), SIZE.height(), DEFAULT_HEADER_HEIGHT) {
    giveWayToTheOwnTurn();
}

void LottoRewardPopUp::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("LOTTO.REWARD_POPUP_TITLE"));
    // The middle of the left column, between the header and the bottom edge; the glow and the
    // chips share it.
    const QPointF centre = layoutScale(QPointF(
        EDGE + LEFT_COLUMN / 2, DEFAULT_HEADER_HEIGHT + (SIZE.height() - DEFAULT_HEADER_HEIGHT - EDGE) / 2));
    // At a layout scale of 1, a glow 100 wide is enlarged 3.2 times to fill the column of 320,
    // while one 64 wide stops at the limit of 4.
    const auto glow = add<TurningImage>("turning-glow-image", TurningImage::turnsPerSecond(1));
    // Our glow is drawn larger than the picture that the scale was meant for; it keeps to its column.
    glow->setScale(std::min(GLOW_SCALE, layoutScale(LEFT_COLUMN) / glow->width()));
    glow->setPosition(centre);
    glow->setTouchable(false);
    const auto chips = add<Image>("common-win-dialog-chips");
    chips->centerAt(centre);
    chips->setTouchable(false);

    _handLine = add<Label>(QString(), textStyles().lottoNormalTextFmt);
    _cards = add<CardType>(CARD_SCALE, layoutScale(CARD_GAP));
    _shareLine = add<Label>(QString(), textStyles().lottoNormalTextFmt);
    _amount = add<Label>(QString(), textStyles().lottoRewardMoneyFmt);
    const auto confirm =
        add<DynamicHitAreaButton>(Skins::blueUpScale3Textures, Skins::blueDownScale3Textures);
    confirm->setLabel(Localization::getText("COMMON.CONFIRM"), textStyles().dialogConfirmTextFormat);
    confirm->setMinWidth(layoutScale(BUTTON_MIN_WIDTH));
    confirm->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    // Confirming only closes the pop-up. The claim started when the prize was shown, and it does
    // not depend on this button.
    confirm->triggered.add({this, [this] { closeButtonHandler(); }});
    _confirm = confirm;

    _juhua = add<Juhua>();
    _loadingText =
        add<Label>(Localization::getText("LOTTO.REWARD_LOADDING"), textStyles().lottoNormalTextFmt);
    // The spinner stands beside this text, so its width is taken off to keep the pair within the
    // column.
    _loadingText->wrapAt(layoutScale(LEFT_COLUMN - 2 * EDGE) - _juhua->width());
    _claimedText =
        add<Label>(Localization::getText("LOTTO.REWARD_REWARDED"), textStyles().lottoNormalTextFmt);
    _claimedText->wrapAt(layoutScale(LEFT_COLUMN - 2 * EDGE));
    for (const Ref<Label>& label : {_handLine, _shareLine, _amount, _loadingText, _claimedText})
        label->setTouchable(false);
    // A prize may have been chosen before the parts existed, in which case showPrize did nothing
    // then; this call fills it in.
    showPrize();
}

// Copies the shown claim and its prize into the parts. It can be called at any time: without parts
// or without a claim it does nothing, and repeated calls only set the same values again.
void LottoRewardPopUp::showPrize() {
    if (!isInitialized() || !_shown)
        return;
    const SuperLottoVO& prize = *_shown->prize();
    // Hand types count from 1 and the names from 0, so type 11 takes name 10. A type outside 1 to
    // 11 leaves the line empty instead of reading beyond the names.
    const bool isKnownHand = prize.cardType >= 1 && prize.cardType <= 11;
    _handLine->setText(
        isKnownHand ? Localization::getText("LOTTO.REWARD_CARD_TYPE",
                                            Localization::getArrayText("ROOM.CARD_TYPE", prize.cardType - 1))
                    : QString());
    std::array<Card, CardType::COUNT> cards{};
    // Values that are not valid cards become NO_CARD, which keeps the hand at its full count.
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i] = Cards::isValid(prize.cards[i]) ? prize.cards[i] : NO_CARD;
    _cards->setCards(cards);
    _shareLine->setText(Localization::getText("LOTTO.REWARD_MONEY", QString::number(prize.percentage)));
    _amount->setText(amountOf(prize.money));
    setIsLoading(_shown->isLoading());
    _claimedText->setVisible(_shown->isClaimed());
    // The new texts and cards can have other sizes, so the layout has to run again.
    invalidate();
}

// Stacks the hand, the cards, the share, the amount and the button in the right column, then lines
// up the claim's state in the left column with the button.
void LottoRewardPopUp::draw() {
    DefaultPopUp::draw();
    const double rightLeft = layoutScale(EDGE + LEFT_COLUMN);
    const double rightWidth = layoutScale(RIGHT_COLUMN);
    _cards->validate();
    const double contents = _handLine->height() + _cards->height() + _shareLine->height() + _amount->height();
    // The height left over is divided by five. With 80 to spare the gap is 16: it goes above the
    // hand, below the hand, below the cards and below the amount. The share and the amount stand
    // together without a gap.
    const double gap =
        (layoutScale(SIZE.height() - 3 * EDGE - DEFAULT_HEADER_HEIGHT - BUTTON_BAND) - contents) / 5;
    double y = layoutScale(EDGE + DEFAULT_HEADER_HEIGHT) + gap;
    for (const Ref<DisplayObject>& part :
         std::vector<Ref<DisplayObject>>{_handLine, _cards, _shareLine, _amount, _confirm}) {
        part->setPosition(layoutCenter(rightLeft, rightWidth, part->width()), y);
        y += part->height() + (part == _shareLine ? 0 : gap);
    }
    // Taken from the button after the loop has placed it, so the texts on the left follow it up or
    // down.
    const double band = _confirm->y();
    const double pair = _juhua->width() + _loadingText->width();
    const double pairLeft = layoutCenter(layoutScale(EDGE), layoutScale(LEFT_COLUMN), pair);
    // The spinner is placed by its centre and the text by its left edge. At a layout scale of 1, a
    // spinner of 40 and a text of 200 make a pair of 240 starting at 56, which puts the spinner at
    // 76 and the text at 96.
    _juhua->setPosition(pairLeft + _juhua->width() / 2, band + layoutScale(BUTTON_BAND) / 2);
    _loadingText->setPosition(pairLeft + _juhua->width(),
                              layoutCenter(band, layoutScale(BUTTON_BAND), _loadingText->height()));
    _claimedText->setPosition(layoutScale(CLAIMED_X),
                              layoutCenter(band, layoutScale(BUTTON_BAND), _claimedText->height()));
}

// May be called before the parts exist; then only the flag is kept, and showPrize later sets it
// again from the claim.
void LottoRewardPopUp::setIsLoading(bool isLoading) {
    _isLoading = isLoading;
    if (_juhua) {
        _juhua->setVisible(isLoading);
        _loadingText->setVisible(isLoading);
    }
}

bool LottoRewardPopUp::isClaimedTextShown() const {
    return _claimedText && _claimedText->isVisible();
}

// A prize that is being claimed keeps its claim; any other prize gets one of its own.
Ref<LottoClaim> LottoRewardPopUp::claimOf(const Ref<SuperLottoVO>& prize) {
    // Compared by reward id and not by object, because the same prize can arrive again as a newly
    // parsed record.
    for (const Ref<LottoClaim>& claim : _claims) {
        if (claim->rewardId() == prize->rewardId && claim->isRunning())
            return claim;
    }
    // Finished claims are dropped here, before the new one is added. If one of them is still
    // shown, _shown keeps it alive until show replaces it.
    std::erase_if(_claims, [](const Ref<LottoClaim>& claim) { return !claim->isRunning(); });
    const auto claim = make<LottoClaim>(prize);
    // The handlers capture a plain reference because they are stored in the claim's own signals; a
    // Ref there would make the claim hold on to itself.
    LottoClaim& made = *claim;
    claim->changed.add({this, [this, &made] { onClaimChanged(made); }});
    claim->succeeded.add({this, [this, &made] { onClaimSucceeded(made); }});
    _claims.push_back(claim);
    // Starting raises changed at once, while _shown still points to the previous claim. That
    // signal is therefore ignored, and show fills in the parts afterwards.
    claim->start();
    return claim;
}

// A null prize is ignored. The claim is chosen before opening, so that an initialization during
// open already finds it, and the last call refills a pop-up built earlier.
void LottoRewardPopUp::show(const Ref<SuperLottoVO>& prize) {
    if (!prize)
        return;
    _shown = claimOf(prize);
    open();
    showPrize();
}

// A claim running in the background must not overwrite the prize on display.
void LottoRewardPopUp::onClaimChanged(LottoClaim& claim) {
    if (_shown.get() == &claim)
        showPrize();
}

// The shown prize's success is a tip while the pop-up is open; any other ends in a dialog.
void LottoRewardPopUp::onClaimSucceeded(LottoClaim& claim) {
    const QString message = Localization::getText("LOTTO.REWARD_SUCCEED", Amount(claim.prize()->money));
    // Being the shown claim is not enough: _shown keeps its value after closing, so the stage is
    // checked too.
    if (_shown.get() == &claim && isOnStage())
        Utils::showTopTip(message);
    else
        context().dispatchEventWith(UIEventNames::OPEN_DIALOG, DialogRequest{.message = message});
}

// A check the player did not ask for, so both failure callbacks stay silent.
void LottoRewardPopUp::autoReward() {
    const auto onReply = [this](const QString& reply) { onWaitingPrize(reply); };
    httpService().POST({{"mod", "duojindao"}, {"act", "getUserReward"}}, {this, onReply}, {this, [] {}},
                       {this, [] {}});
}

void LottoRewardPopUp::onWaitingPrize(const QString& reply) {
    const Value answer = Value::parse(reply);
    const Value waiting = answer["lottery"];
    // Only an object whose "ret" is 1 and whose "lottery" holds at least one entry goes on;
    // anything else means there is nothing to show.
    if (!answer.isObject() || answer["ret"].number() != 1 || !waiting.isArray() || waiting.items().empty())
        return;
    const auto prize = make<SuperLottoVO>();
    // Only the first entry is taken, and show starts its claim straight away.
    prize->parse(waiting.items().front());
    show(prize);
}

} // namespace cardora
