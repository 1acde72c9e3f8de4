/*
 * Shows one gift with its price or origin, its lifetime and up to two buttons, and turns a press
 * into a command event. The setters store their value and call refresh, which fills in every part
 * again and lays it out, so they may come in any order. Until initialize has built the widgets,
 * refresh does nothing. Gifts from the shop and owned gifts take separate paths, and a subclass
 * can decide through showOwnedLifetime what an owned gift's lifetime line says. The button labels
 * are also the key by which onPress finds the action.
 */
#include "features/gifts/detail/GiftDetailPopUp.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftShelves.h"
#include "domain/gifts/GiftVO.h"
#include "features/gifts/data/SeatedPlayers.h"
#include "features/gifts/shop/GiftItemRenderer.h"
#include "features/gifts/shop/GiftPrices.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/SlicedSkin.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr double WIDTH = 620;
constexpr double HEIGHT = 360;
constexpr double HEADER = 60;
constexpr double TITLE_TOP = 8;
constexpr QPointF TILE{64, 32};
constexpr double TEXT_GAP = 32;
constexpr double LINE_GAP = 8;

// Measures of a button row before scaling; they go through layoutScale where they are used.
struct Buttons {
    double minWidth;
    /// None keeps the skin's own height.
    std::optional<double> height;
    double gap;
    double top;
};
// WIDE goes with the shared skins and SLIM with the sliced ones below; initialize and
// layOutButtons must pick the same one.
constexpr Buttons WIDE{230, 64, 24, 272};
constexpr Buttons SLIM{260, std::nullopt, 12, 260};

constexpr SlicedSkin BLUE_UP{"common-blue-btn-up", 14, 1};
constexpr SlicedSkin BLUE_DOWN{"common-blue-btn-down", 14, 1};
constexpr SlicedSkin GREEN_UP{"common-green-btn-up", 14, 1};
constexpr SlicedSkin GREEN_DOWN{"common-green-btn-down", 14, 1};
constexpr SlicedSkin DISABLED{"common-btn-disabled", 14, 1};

QString text(const char* id, const auto&... args) {
    return Localization::getText(id, args...);
}

// Only for the analytics events; the command events carry their own fields.
Value purchaseProperties(const GiftVO& gift, bool isInRoom) {
    return Value::object({{"id", gift.id}, {"is_in_room", isInRoom}});
}

} // namespace

GiftDetailPopUp::GiftDetailPopUp(Style style) : DefaultPopUp(WIDTH, HEIGHT, HEADER), _style(style) {}

void GiftDetailPopUp::initialize() {
    DefaultPopUp::initialize();
    _toUserNick = add<Label>(QString(), textStyles().titleTextFormat);
    _giftItem = add<GiftItemRenderer>();
    _giftName = add<Label>(QString(), textStyles().smallLightTextFormat);
    _iconChip = add<Image>("icon_chip");
    _iconMirrun = add<Image>("icon_mirrun");
    _priceOrDesc = add<Label>(QString(), textStyles().giftOperatePriceFmt);
    expiredDays = add<Label>(QString(), textStyles().giftExpiredDaysNormalFmt);
    giftSalePrice = add<Label>(QString(), textStyles().giftOperatePriceFmt);
    // Stays hidden unless a subclass shows it, as DueGiftPopupPage does for a gift with a known
    // price.
    giftSalePrice->setVisible(false);
    _tableTotal = add<Label>(QString(), textStyles().giftOperatePriceFmt);
    _tableTotal->setVisible(false);

    if (_style.slimButtons) {
        _buttonBlue = add<DynamicHitAreaButton>(BLUE_UP, BLUE_DOWN, DISABLED);
        _buttonGreen = add<DynamicHitAreaButton>(GREEN_UP, GREEN_DOWN, DISABLED);
    } else {
        // The third skin is that of the disabled state; here it repeats the normal one, so these
        // buttons look the same when disabled.
        _buttonBlue = add<DynamicHitAreaButton>(Skins::blueUpScale9Textures, Skins::blueDownScale9Textures,
                                                Skins::blueUpScale9Textures);
        _buttonGreen = add<DynamicHitAreaButton>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                                                 Skins::greenUpScale9Textures);
    }
    const Buttons& measures = _style.slimButtons ? SLIM : WIDE;
    for (const auto& button : {_buttonBlue, _buttonGreen}) {
        button->setLabelFormat(textStyles().smallLightTextFormat);
        button->setMinWidth(layoutScale(measures.minWidth));
        if (measures.height)
            button->setHeight(layoutScale(*measures.height));
        // Captures a plain pointer, since a Ref held by the button's own callback would keep the
        // button alive for ever. The label is read at the moment of the press, so the action
        // follows any later setButtonLabels.
        button->triggered.add({this, [this, raw = button.get()] { onPress(raw->label()); }});
    }
    // Set only after all widgets exist, as refresh uses them without checking, and before the
    // watch below, whose callback is refresh.
    _isBuilt = true;
    // A gift for the table is paid once for each player seated when it is bought.
    model().watchData(ModelKeys::ROOM_SIT_DOWN_USERS, {this, &GiftDetailPopUp::refresh});
}

void GiftDetailPopUp::setReceiver(const GiftReceiver& receiver) {
    _receiver = receiver;
    refresh();
}

void GiftDetailPopUp::setGiftVO(const Ref<GiftVO>& gift) {
    _gift = gift;
    refresh();
}

// An empty label hides its button.
void GiftDetailPopUp::setButtonLabels(const QString& blueButtonLabel, const QString& greenButtonLabel) {
    _blueLabel = blueButtonLabel;
    _greenLabel = greenButtonLabel;
    refresh();
}

void GiftDetailPopUp::refresh() {
    if (!_isBuilt)
        return;
    // A present needs a receiver with a nick who is not the player, and a gift from the shop. A
    // gift the player already owns is never headed as a present.
    const bool isPresent = !_receiver.userNick.isEmpty() && _gift && !_gift->isOwn &&
                           _receiver.userId != userField("uid").toInt();
    _toUserNick->setText(isPresent ? text("GIFT.PRESENT_TO", _receiver.userNick)
                                   : text("ROOM.PURCHASE_GIFT"));
    _toUserNick->setVisible(isPresent || _style.titleForPurchase);
    _giftItem->setData(_gift);
    // These lines are filled only in some cases below, so they are reset first; otherwise the text
    // of the gift shown before would remain.
    expiredDays->setText({});
    giftSalePrice->setVisible(false);
    _tableTotal->setVisible(false);
    if (_gift && _gift->isOwn)
        showOwnedGift(*_gift);
    else if (_gift)
        showShopGift(*_gift);
    for (const auto& [button, label] :
         {std::pair{_buttonBlue, _blueLabel}, std::pair{_buttonGreen, _greenLabel}}) {
        button->setVisible(!label.isEmpty());
        button->setLabel(label);
    }
    // Comes last, because positions depend on the texts and on which icons and buttons are
    // visible.
    layOut();
}

void GiftDetailPopUp::showShopGift(const GiftVO& gift) {
    _giftName->setText(gift.name.value_or(QString()));
    // Any type other than "1" gets the other icon.
    const bool inChips = gift.type == u"1";
    _iconChip->setVisible(inChips);
    _iconMirrun->setVisible(!inChips);
    _priceOrDesc->setText(GiftPrices::formatPriceOf(gift));
    // An `expire` of 0 means that the gift does not run out. Otherwise a shop gift's value is
    // shown as a number of days just as it stands.
    if (gift.expire == 0)
        showForever();
    else
        expiredDays->setText(text("GIFT.EXPIRED_DAYS", text("GIFT.EXPIRED_DAYS_NUM", qint64(gift.expire))));
    // The total appears only if one of the buttons offers the purchase for the table, which is
    // known only from its label.
    if (_blueLabel == text("GIFT.BUY_FOR_TABLE") || _greenLabel == text("GIFT.BUY_FOR_TABLE"))
        showTableTotal(gift);
}

void GiftDetailPopUp::showTableTotal(const GiftVO& gift) {
    const auto players = qint64(SeatedPlayers::atTheTable().uids.size());
    // With nobody seated the line stays hidden, as refresh left it.
    if (players == 0)
        return;
    // The price for all seated players together: with four of them, four times the gift's price.
    // The purchase itself counts the seats again through the same atTheTable.
    _tableTotal->setText(text("GIFT.BUY_FOR_TABLE_TOTAL", players, GiftPrices::formatPriceOf(gift, players)));
    _tableTotal->setVisible(true);
}

void GiftDetailPopUp::showOwnedGift(const GiftVO& gift) {
    // The name comes from the catalogue's entry, looked up by id; without an entry it stays empty.
    const Ref<GiftVO> entry = catalogued(gift.id);
    _giftName->setText(entry ? entry->name.value_or(QString()) : QString());
    _iconChip->setVisible(false);
    _iconMirrun->setVisible(false);
    // `fromName` gives the id of a text, not the text. The temporary bytes live until the end of
    // this statement, long enough for the call.
    _priceOrDesc->setText(text(gift.fromName().toUtf8().constData()));
    // An entry of any other type is passed on as null, so that showOwnedLifetime gets only entries
    // with a price in a known currency.
    const bool isPriced = entry && (entry->type == GiftVO::CHIPS || entry->type == GiftVO::MAKER_CURRENCY);
    showOwnedLifetime(gift, isPriced ? entry.get() : nullptr);
}

// The shop's own pop-up names owned gifts from its shelves, the others from the whole catalogue; both only
// read them.
Ref<GiftVO> GiftDetailPopUp::catalogued(const QString& id) const {
    const auto byId = [&](const RecordList<GiftVO>& gifts) -> Ref<GiftVO> {
        // The first gift with the id wins.
        const auto found = std::ranges::find_if(gifts, [&](const auto& gift) { return gift->id == id; });
        return found == gifts.end() ? nullptr : *found;
    };
    if (!_style.namesFromShelves)
        return byId(model().getData(ModelKeys::GIFT_ALL_DATA));
    const auto data = model().findData(ModelKeys::GIFT_DATA);
    // GIFT_DATA may be absent or hold an error text instead of shelves; the gift then has no
    // entry.
    const auto* shelves = data ? std::get_if<Ref<GiftShelves>>(&*data) : nullptr;
    if (!shelves || !*shelves)
        return nullptr;
    for (const auto* byTab : {&(*shelves)->bychip, &(*shelves)->bymirrun}) {
        // Tab "0" holds every gift on its shelf, so the other tabs need no search. Gifts kept off
        // the shelves, such as those with a price of 0, are not found this way.
        if (const auto all = byTab->find("0"); all != byTab->end()) {
            if (auto gift = byId(all->second))
                return gift;
        }
    }
    return nullptr;
}

void GiftDetailPopUp::showForever() {
    expiredDays->setText(text("GIFT.EXPIRED_DAYS", text("GIFT.EXPIRED_DAYS_FOREVER")));
}

// For an owned gift `expire` is not a count of days as in showShopGift, so daysLeft works the
// number out.
void GiftDetailPopUp::showDaysLeft(const GiftVO& gift) {
    expiredDays->setText(
        text("GIFT.EXPIRED_DAYS", text("GIFT.EXPIRED_DAYS_NUM", GiftPrices::daysLeft(gift.expire))));
}

// Each position is derived from the widgets placed before it, so the order of these steps matters.
void GiftDetailPopUp::layOut() {
    const QRectF header{0, 0, double(POPUP_WIDTH), HEADER_HEIGHT};
    if (_style.titleForPurchase)
        placeIn(*_toUserNick, header);
    else
        placeIn(*_toUserNick, {0, layoutScale(TITLE_TOP), header.width(), _toUserNick->height()},
                Align::Center, Align::Start);

    const QRectF inner = bodyArea();
    _giftItem->setPosition(inner.topLeft() + layoutScale(TILE));
    const double left = _giftItem->x() + _giftItem->width() + layoutScale(TEXT_GAP);
    const double gap = layoutScale(LINE_GAP);
    _giftName->setPosition(left, _giftItem->y());
    // Both icons share one place, since a gift shows at most one of them.
    const double iconTop = _giftName->y() + _giftName->height() + gap;
    _iconChip->setPosition(left, iconTop);
    _iconMirrun->setPosition(left, iconTop);
    // Without an icon the text moves to the left edge. It is still centred on the icon's height,
    // which counts even while the icon is hidden.
    const bool hasIcon = _iconChip->isVisible() || _iconMirrun->isVisible();
    _priceOrDesc->setPosition(hasIcon ? left + _iconChip->width() + gap : left,
                              iconTop + (_iconChip->height() - _priceOrDesc->height()) / 2);
    const double below = _priceOrDesc->y() + _priceOrDesc->height() + gap;
    expiredDays->setPosition(left, below);
    // Shares its line with the lifetime text but starts where the price text does.
    giftSalePrice->setPosition(_priceOrDesc->x(), below);
    _tableTotal->setPosition(left, expiredDays->y() + expiredDays->height() + gap);
    layOutButtons();
}

void GiftDetailPopUp::layOutButtons() {
    const Buttons& measures = _style.slimButtons ? SLIM : WIDE;
    std::vector<Ref<Button>> shown;
    for (const auto& button : {_buttonBlue, _buttonGreen}) {
        if (button->isVisible()) {
            // Brings the button up to date with its new label before its width is read below; with
            // an old width the row would be off centre.
            button->validate();
            shown.push_back(button);
        }
    }
    const double gap = layoutScale(measures.gap);
    // The test for an empty row is needed because the size is unsigned, and 0 - 1 would wrap to a
    // huge number.
    double width = shown.empty() ? 0 : gap * double(shown.size() - 1);
    for (const auto& button : shown)
        width += button->actualWidth();
    // Centres the row. Unscaled, two buttons of 230 with a gap of 24 take 484; in a width of 620
    // they start at 68 and 322.
    double x = (POPUP_WIDTH - width) / 2;
    for (const auto& button : shown) {
        button->setPosition(x, layoutScale(measures.top));
        x += button->actualWidth() + gap;
    }
}

// The labels say what the buttons do; the first action whose text matches wins, so that two texts that a
// language makes equal still lead somewhere.
void GiftDetailPopUp::onPress(const QString& label) {
    SoundManager::playButtonClickSound();
    // Without a gift a press only makes its sound.
    if (!_gift)
        return;
    const GiftVO& gift = *_gift;
    const int id = gift.numericId();
    const Value properties = purchaseProperties(gift, _receiver.isInRoom);
    if (label == text("GIFT.PRESENT")) {
        AnalysisUtil::onEvent(GIFT_BUY_FOR_PERSON.name, {}, properties);
        return context().dispatchEventWith(GIFT_BUY_FOR_PERSON, {.id = id,
                                                                 .uid = _receiver.userId,
                                                                 .seatId = _receiver.seatId,
                                                                 .is_in_room = _receiver.isInRoom});
    }
    if (label == text("GIFT.USE")) {
        AnalysisUtil::onEvent(GIFT_USE.name, {}, properties);
        // Here the player asked for the gift to be put on, so the result is shown as a tip, unlike
        // after a purchase.
        return context().dispatchEventWith(GIFT_USE, {.giftId = id, .showTips = true});
    }
    if (label == text("GIFT.BUY_LONG")) {
        AnalysisUtil::onEvent(GIFT_BUY_FOR_SELF.name, {}, properties);
        return context().dispatchEventWith(GIFT_BUY_FOR_SELF, id);
    }
    if (label == text("GIFT.BUY_FOR_TABLE")) {
        AnalysisUtil::onEvent(GIFT_BUY_FOR_TABLE.name, {}, properties);
        return context().dispatchEventWith(GIFT_BUY_FOR_TABLE, id);
    }
    // Only a pop-up whose style sells takes this label. The type goes along because the sale
    // request names a gift by id and type. A label that matches nothing has no effect.
    if (_style.sells && label == text("GIFT.SALE_OVERDUE_GIFT"))
        context().dispatchEventWith(SALE_OVERDUE_GIFT, {.id = id, .type = gift.type});
}

} // namespace cardora
