/*
 * Draws one tier and turns a tap on it into a request to enter a table. initialize() makes the
 * children and draw() places them, so the setters change texts and ask for a new draw where the
 * layout has to follow. showInfo() keeps a copy of the record, and taps lead nowhere until there
 * is one. From then on onTouch() runs the press effect, onTap() compares the chips with the full
 * cost and opens a dialog, and enterTable() sends the table's address through the context once the
 * player confirms.
 */
#include "features/tournaments/sng/items/ItemBase.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/RoomInfo.h"
#include "features/tournaments/sng/items/PersonCom.h"
#include "features/tournaments/sng/items/StarCom.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

namespace cardora {

namespace {

/// The item is the plate and the badge over its left end.
constexpr double PLATE_LEFT = 60;
constexpr double BADGE_CENTRE_X = 90;
constexpr double EMBLEMS_CENTRE_Y = 40;
constexpr double PLAYERS_CENTRE_Y = 132;

constexpr QPointF FIRST_CUP{208, 34};
constexpr QPointF SECOND_CUP{380, 34};
constexpr QPointF MONEY_ICON{210, 98};
constexpr double LABEL_GAP = 8;
constexpr double PRIZE_WIDTH = 112;
constexpr double FEE_WIDTH = 290;

/// Measured from the item's right edge.
constexpr QPointF MARK_TOP_RIGHT{-6, 0};

constexpr double PRESSED_SCALE = 0.95;

const TextFormat& prizeFormat() {
    return Localization::isArabic() ? textStyles().newCupLabelFmt_ar : textStyles().newCupLabelFmt;
}

/// A prize wider than the cup's room is drawn smaller, and whole.
void fitPrize(Label& label) {
    // It starts from the full style each time, so a label that was shrunk for a long prize grows
    // back for a short one. Truncation is off so that the whole text is measured. With room for
    // 112 and a text of 140, the size is multiplied by 0.8.
    const TextFormat& style = prizeFormat();
    label.setFormat(style);
    label.setTruncates(false);
    const double needed = label.textWidth();
    if (const double room = layoutScale(PRIZE_WIDTH); needed > room)
        label.setFormat(style.withSize(style.size * room / needed));
}

} // namespace

ItemBase::ItemBase(Look look) : _look(look) {
    touched.add({this, &ItemBase::onTouch});
}

void ItemBase::initialize() {
    // The badge comes after the plate, whose left end it covers, and the mark comes last, because
    // later children are drawn on top.
    addPlate();
    addBadge();
    addMark();
}

void ItemBase::addPlate() {
    _plate = add<Image>("knockOutHall_content-bg");
    _plate->setX(layoutScale(PLATE_LEFT));
    const auto cup = [this](const char* picture, QPointF at) {
        const auto icon = add<Image>(picture);
        icon->setPosition(layoutScale(at));
        return icon;
    };
    cup("knockOutHall_cup_one-icon", FIRST_CUP);
    cup("knockOutHall_cup_two-icon", SECOND_CUP);
    cup("knockOutHall_money-icon", MONEY_ICON);
    _firstPrize = add<Label>(QStringLiteral("0"), prizeFormat());
    _secondPrize = add<Label>(QStringLiteral("0"), prizeFormat());
    _fee = add<Label>(QStringLiteral("0"), textStyles().newMoneyLabelFmt);
    for (const auto& label : {_firstPrize, _secondPrize, _fee})
        label->setTouchable(false);
}

void ItemBase::addBadge() {
    _badge = add<Image>(_look.badge);
    _emblems = add<StarCom>(_look.emblem, _look.emblems);
    _players = add<PersonCom>("knockOutHall_personNum-icon");
}

void ItemBase::addMark() {
    _mark = add<Sprite>();
    _mark->add<Image>("knockOutHall_mark-bg");
    const auto text =
        _mark->add<Label>(Localization::getText("KNOCKOUT.KNOCKOUT_MARK"), textStyles().newMarkLabelFmt);
    text->centerAt(_mark->bounds().center());
    _mark->setTouchable(false);
    _mark->setVisible(false);
}

void ItemBase::draw() {
    const double iconRoom = layoutScale(LABEL_GAP);
    // The icon is taken as square, so its height also stands for its width. At a layout scale of 1
    // the first prize starts at 208 + 44 + 8 = 260 and ends at 372, just before the second cup at
    // 380.
    const auto besideIcon = [&](Label& label, QPointF icon, double iconHeight, double width) {
        label.setWidth(layoutScale(width));
        const QPointF at = layoutScale(icon);
        label.setPosition(at.x() + iconHeight + iconRoom, at.y() + (iconHeight - label.height()) / 2);
    };
    const double cupHeight = layoutScale(44.0);
    // Fitting comes before placing, since the format affects the label's height, from which its y
    // is worked out.
    fitPrize(*_firstPrize);
    fitPrize(*_secondPrize);
    besideIcon(*_firstPrize, FIRST_CUP, cupHeight, PRIZE_WIDTH);
    besideIcon(*_secondPrize, SECOND_CUP, cupHeight, PRIZE_WIDTH);
    besideIcon(*_fee, MONEY_ICON, layoutScale(36.0), FEE_WIDTH);

    const double badgeX = layoutScale(BADGE_CENTRE_X);
    _emblems->centerAt({badgeX, layoutScale(EMBLEMS_CENTRE_Y)});
    // Its size may have changed with the player count, so it is brought up to date before it is
    // centred.
    _players->validate();
    _players->centerAt({badgeX, layoutScale(PLAYERS_CENTRE_Y)});
    _plate->setY((_badge->height() - _plate->height()) / 2);

    // The badge gives the item its height. The width is the plate's plus the 60 by which the badge
    // sticks out on the left.
    const QSizeF size{_plate->width() + layoutScale(PLATE_LEFT), _badge->height()};
    _mark->setPosition(size.width() + layoutScale(MARK_TOP_RIGHT.x()) - _mark->width(),
                       layoutScale(MARK_TOP_RIGHT.y()));
    setMeasuredSize(size);
}

void ItemBase::showInfo(const NewKnockoutVO& tier) {
    // The setters below use the labels without a null check, so the item is validated before they
    // run.
    validate();
    // Kept by value, so a later tap checks and enters the same tier that is on show.
    _tier = tier;
    setPersonNum(QString::number(tier.playerCount));
    showPrize(tier.detailedReward);
    showCharge(Amount(tier.applyCharge), Amount(tier.serviceCharge));
}

// Whole, since it is what the place is paid: "3,250,000", where the short form would promise "3.3M".
void ItemBase::showPrize(const QStringList& prizes) {
    // value() gives an empty string for a missing entry, so a list with fewer than two prizes does
    // not fail here.
    _firstPrize->setText(Amount::of(prizes.value(0)));
    _secondPrize->setText(Amount::of(prizes.value(1)));
    // The new texts may need another font size, which draw() works out.
    invalidate();
}

// What the player pays: "20,000+2,000".
void ItemBase::showCharge(Amount fee, Amount serviceCharge) {
    // Without a service charge the fee stands alone, with no "+0" after it.
    _fee->setText(serviceCharge.value() > 0 ? fee.text() + '+' + serviceCharge.text() : fee.text());
}

void ItemBase::setPersonNum(const QString& players) {
    _players->setLabelStr(players);
    invalidate();
}

void ItemBase::showMark() {
    // There is no mark before initialize() has run, and the call then does nothing.
    if (_mark)
        _mark->setVisible(true);
}

void ItemBase::hideMark() {
    if (_mark)
        _mark->setVisible(false);
}

bool ItemBase::isMarked() const {
    return _mark && _mark->isVisible();
}

void ItemBase::onTouch(const Touch& touch) {
    // The helper is given each touch, including the one that begins, before the press returns
    // early.
    const auto result = _touchHelper.check(touch, *this);
    if (touch.began())
        return press();
    if (result == TouchHelper::CLICK) {
        // Released before the tap is handled, so the item is back at its full size when a dialog
        // opens.
        release();
        return onTap();
    }
    if (result == TouchHelper::TOUCH_END)
        release();
}

void ItemBase::press() {
    // Taken at the first press and kept, so that the shifts of later presses do not add up.
    if (!_restingPosition)
        _restingPosition = position();
    _drawnScale = scaleX();
    // Read before the scale changes, because the shift is worked out from the unpressed size. An
    // item 600 wide loses 30 at 0.95 and moves right by 15, so it shrinks towards its centre.
    const QSizeF drawn = size();
    setScale(_drawnScale * PRESSED_SCALE);
    setPosition(*_restingPosition + QPointF(drawn.width(), drawn.height()) * (1 - PRESSED_SCALE) / 2);
}

void ItemBase::release() {
    setScale(_drawnScale);
    if (_restingPosition)
        setPosition(*_restingPosition);
}

void ItemBase::onTap() {
    if (!_tier)
        return;
    // The service charge counts too, and an exact sum is enough: for 20,000+2,000, a player with
    // 22,000 goes on to the question and one with 21,999 is offered chips.
    if (userField("money").toLong() < _tier->applyCharge + _tier->serviceCharge) {
        context().dispatchEventWith(
            UIEventNames::OPEN_DIALOG,
            DialogRequest{.message = Localization::getText("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_CHIP"),
                          .confirm = Localization::getText("COMMON.BUY"),
                          .cancel = Localization::getText("COMMON.CANCEL"),
                          .callback = &Utils::openChipShopHandler});
        return;
    }
    // Any answer but CONFIRM leaves the player in the hall.
    const Callback<DialogCallback> onAnswer{this, [this](DialogCallback answer) {
                                                if (answer == DialogCallback::CONFIRM)
                                                    enterTable();
                                            }};
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                DialogRequest{.message = Localization::getText("HALL.KNOCKOUT_RULE_TIP"),
                                              .confirm = Localization::getText("HALL.APPLY_MATCH"),
                                              .cancel = Localization::getText("COMMON.CANCEL"),
                                              .callback = onAnswer});
}

void ItemBase::enterTable() const {
    if (_tier)
        context().dispatchEventWith(CommandEventNames::SNG_HALL_ENTER_ROOM,
                                    RoomInfo{.tid = 0, .ip = _tier->ip, .port = _tier->port});
}

} // namespace cardora
