/*
 * Builds the page that sells a ticket for the next round and keeps it in step with three model
 * keys. Taps on the button and the check box only send commands. What the page shows comes back
 * through the model: the table's record sets the price and the shares, and two flags set the
 * button and the check box. Handlers that change a text or the button call invalidate, and draw
 * then places the price, the check box and the button from their current sizes.
 */
#include "features/minigames/lotto/LottoBuyInContainer.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/ExtraLoginInfoData.h"
#include "features/minigames/lotto/PokersGroup.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/core/Value.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/inputs/SettingCheck.h"
#include "util/Formatter.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

using namespace ModelKeys;

namespace {

// One sample hand of the page: its cards, its left edge before layout scaling, and the entry that
// names it.
struct PrizeHand {
    std::array<Card, PokersGroup::COUNT> cards;
    double x;
    /// In "ROOM.CARD_TYPE".
    int nameIndex;
};

/// The royal flush, the straight flush and four of a kind, from the left.
constexpr std::array<PrizeHand, 3> PRIZE_HANDS{{
    {{1034, 1035, 1036, 1037, 1038}, 16, 10},
    {{776, 777, 778, 779, 780}, 218, 9},
    {{1038, 782, 526, 270, 1036}, 420, 8},
}};
constexpr double GROUPS_Y = 112;
constexpr double PRICE_BAND = 120;
/// The band of the check box and the button.
constexpr double ORDER_TOP = 264;
// The space between the check box and the button, which are centred as one pair.
constexpr double ORDER_GAP = 64;
constexpr double BUTTON_RISE = 8;
constexpr double CHECK_SCALE = 0.85;

constexpr SlicedSkin BUY_UP{"lotto-buy-in-up", 32, 4};
constexpr SlicedSkin BUY_DOWN{"lotto-buy-in-down", 32, 4};
constexpr SlicedSkin BUY_DISABLED{"lotto-buy-in-disabled", 32, 4};
constexpr double BUTTON_MIN_WIDTH = 200;
constexpr double BUTTON_PADDING = 20;
constexpr double LABEL_DROP = 4;

// The button's text for either state of the order; initialize and onNextBuy both take it from
// here.
[[nodiscard]] QString buyLabel(bool isBought) {
    return Localization::getText(isBought ? "LOTTO.BOUGHT_NEXT_ROUND" : "LOTTO.BUY_NEXT_ROUND");
}

} // namespace

LottoBuyInContainer::LottoBuyInContainer(double width, double height) {
    setSize(width, height);
}

void LottoBuyInContainer::initialize() {
    Control::initialize();
    _price = add<Label>(QString(), textStyles().lottoNormalTextFmt);
    _price->wrapAt(width());
    _price->setTouchable(false);
    for (std::size_t i = 0; i < PRIZE_HANDS.size(); ++i) {
        _groups[i] = add<PokersGroup>(PRIZE_HANDS[i].cards);
        _groups[i]->setPosition(layoutScale(QPointF(PRIZE_HANDS[i].x, GROUPS_Y)));
    }

    _autoBuy = add<SettingCheck>(Localization::getText("LOTTO.BUY_LOTTO_AUTO"),
                                 textStyles().middleLightTextFormat, textStyles().middleLightTextFormat);
    _autoBuy->setScale(CHECK_SCALE);
    // Set before the handler is attached on the next line, so the stored choice is not sent out
    // again as a command.
    _autoBuy->setSelectedSilently(model().getData(LOTTO_IS_AUTO_BUY));
    _autoBuy->changed.add({this, &LottoBuyInContainer::onAutoBuyChanged});

    _buyButton = add<DynamicHitAreaButton>(BUY_UP, BUY_DOWN, BUY_DISABLED);
    // The label for "not bought" has to match the initial value of _isBought, because onNextBuy
    // ignores a value equal to it.
    _buyButton->setLabel(buyLabel(false), textStyles().smallLightTextFormat);
    _buyButton->setMinWidth(layoutScale(BUTTON_MIN_WIDTH));
    _buyButton->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    _buyButton->setLabelOffset({0, layoutScale(LABEL_DROP)});
    _buyButton->triggered.add({this, &LottoBuyInContainer::onBuyTapped});

    // These outlive every closing: the page shows the orders as they stand whenever it opens.
    model().watchData(ROOM_EXTRA_LOGIN_INFO, {this, &LottoBuyInContainer::onTableInfo});
    // Both flags are watched as well as read, so an order or a choice recorded elsewhere also
    // reaches this page.
    model().watchData(LOTTO_IS_NEXT_BUY, {this, &LottoBuyInContainer::onNextBuy});
    model().watchData(LOTTO_IS_AUTO_BUY, {this, &LottoBuyInContainer::onAutoBuy});
}

// Empty until initialize has made the label.
QString LottoBuyInContainer::priceText() const {
    return _price ? _price->text() : QString();
}

// Fills in what depends on the table: the ticket price and each hand's share. Without a record the
// texts already shown stay.
void LottoBuyInContainer::onTableInfo(const Ref<ExtraLoginInfoData>& info) {
    if (!info || !model().hasData(ROOM_EXTRA_LOGIN_INFO))
        return;
    _price->setText(Localization::getText("LOTTO.BUY_LOTTO_TEXT", info->lottoPrice));
    // The shares follow the order of PRIZE_HANDS: royal flush, straight flush, four of a kind. The
    // loop pairs them by index, so reordering one list means reordering the other.
    const std::array shares{info->royalFlushScale, info->straightFlushScale, info->fourKindScale};
    for (std::size_t i = 0; i < PRIZE_HANDS.size(); ++i)
        _groups[i]->setDistributionScale(
            Localization::getArrayText("ROOM.CARD_TYPE", PRIZE_HANDS[i].nameIndex), shares[i]);
    // The new price may wrap to another height, and draw centres it by that height.
    invalidate();
}

// Runs on the model's flag, not on the tap. A bought ticket disables the button and changes its
// label; when the flag falls back to false, the button can be used again.
void LottoBuyInContainer::onNextBuy(bool isBought) {
    if (isBought == _isBought)
        return;
    _isBought = isBought;
    _buyButton->setEnabled(!isBought);
    _buyButton->setLabel(buyLabel(isBought));
    // The two labels can differ in width, which moves the centred pair.
    invalidate();
}

// Brings the check box in line with the model. The silent setter keeps this from coming back
// through onAutoBuyChanged as a new command.
void LottoBuyInContainer::onAutoBuy(bool isOn) {
    if (isOn != _autoBuy->isSelected())
        _autoBuy->setSelectedSilently(isOn);
}

// The room module records the order, which disables the button before the server has answered.
void LottoBuyInContainer::onBuyTapped() {
    // Only a seated player can order; anyone else gets a tip and no command is sent.
    if (SeatManager::selfInSeat())
        context().dispatchEventWith(CommandEventNames::SUPER_LOTTO_BUY_NEXT);
    else
        Utils::showTopTipById("LOTTO.NOT_IN_SEAT");
}

// Reports the player's choice as one of two commands, one for turning automatic buying on and one
// for cancelling it.
void LottoBuyInContainer::onAutoBuyChanged(bool isOn) {
    context().dispatchEventWith(isOn ? CommandEventNames::SUPER_LOTTO_AUTO_BUY
                                     : CommandEventNames::SUPER_LOTTO_CANCEL_AUTO_BUY);
}

void LottoBuyInContainer::draw() {
    Control::draw();
    _price->setY(layoutCenter(0, layoutScale(PRICE_BAND), _price->height()));
    // The button's width depends on its label, padding and minimum width, so it is brought up to
    // date before the pair is measured.
    _buyButton->validate();
    const double gap = layoutScale(ORDER_GAP);
    // At a layout scale of 1, a page 600 wide with a check box of 180 and a button of 200 gives a
    // pair of 444. It starts at 78, the button stands at 322, and 78 stays free on the right.
    const double pair = _autoBuy->width() + gap + _buyButton->width();
    const double left = layoutCenter(0, width(), pair);
    const double top = layoutScale(ORDER_TOP);
    const double band = height() - top;
    _autoBuy->setPosition(left, layoutCenter(top, band, _autoBuy->height()));
    _buyButton->setPosition(left + _autoBuy->width() + gap,
                            layoutCenter(top, band, _buyButton->height()) - layoutScale(BUTTON_RISE));
}

} // namespace cardora
