/*
 * Fills the card from one copied seat record and turns its buttons into requests. The path starts
 * in show(), which stores the record; both columns are then filled from that copy, and the button
 * handlers read it again later. Friend requests, gifts and chips leave as context events, props go
 * through PropThrowing, and removing a player is an HTTP call whose answer goes to free functions.
 * What the user may do is worked out again on each show(), not when the widgets are built.
 */
#include "features/players/cards/UserInfoPopUp.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/room/AddFriendData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/SendChipsData.h"
#include "domain/social/FriendUids.h"
#include "features/players/PropThrowing.h"
#include "features/players/cards/CardSkins.h"
#include "features/players/cards/HddjButton.h"
#include "features/players/cards/PlayerFacts.h"
#include "features/players/cards/PlayerPortrait.h"
#include "features/players/cards/SendChipPanel.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/effects/JuhuaAndHintManager.h"
#include "util/Questions.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr QSizeF CARD{776, 490};

constexpr QPointF PORTRAIT{63, 32};
// Centred on the portrait's right edge, 12 below its top, so y is 32 + 12 = 44. Moving PORTRAIT
// moves the button with it.
constexpr QPointF KICK_CENTER = PORTRAIT + QPointF(PlayerPortrait::SIDE, 12);
constexpr QRectF UID_LINE{10, 190, 260, 26};
constexpr QRgb UID_COLOR = 0x9CB1C8;
constexpr PlayerFacts::Places FACTS{.name = {10, 214, 260, 40},
                                    .nameAlign = TextAlign::Center,
                                    .chips = {32, 258},
                                    .level = {32, 292},
                                    .winRate = {32, 326},
                                    .rank = {32, 360}};
constexpr QRectF FRIEND_BUTTON{30, 404, 220, 60};
constexpr double FRIEND_ICON_GAP = 8;

constexpr QRectF CHIP_STRIP{284, 360, 480, 108};
constexpr QRectF PROPS_ABOVE_STRIP{284, 18, 480, 338};
constexpr double HEADER_BAND = 16;
constexpr double COLUMN_BOTTOM = 472;
/// Without the chip gift the props take the strip's place and one header band more, down to the column's end.
constexpr double PROPS_ALONE_HEIGHT = PROPS_ABOVE_STRIP.height() + CHIP_STRIP.height() + HEADER_BAND;
// Placed by its bottom edge: the height is 338 + 108 + 16 = 462, so the top lands at 472 - 462 =
// 10, which leaves 18 free below it on the 490 high card.
constexpr QRectF PROPS_ALONE{284, COLUMN_BOTTOM - PROPS_ALONE_HEIGHT, 480, PROPS_ALONE_HEIGHT};

enum KickResult { KICKED = 1, KICK_REFUSED = -3 };

// Uses nothing from the card, which has already left the stage when the answer comes. An empty
// reply is dropped without a message.
void onKickAnswered(const QString& reply) {
    if (reply.isEmpty())
        return;
    const Value answer = Value::parse(reply);
    // A reply that does not parse counts as a refusal. A parsed one with a number other than 1 or
    // -3 gets the network message instead.
    switch (answer.isAbsent() ? KICK_REFUSED : answer["ret"].toInt()) {
    case KICKED: return Utils::showTopTipById("ROOM.ONWER_KICK_SUCCESS");
    case KICK_REFUSED: return Utils::showTopTipById("ROOM.ONWER_KICK_FAIL");
    default: return Utils::badNetworkHandler();
    }
}

// Without login data for a table this is false, so the tournament message in throwProp() is not
// shown then.
bool isTournamentTable() {
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    return table && table->roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT;
}

} // namespace

UserInfoPopUp::UserInfoPopUp() : DefaultPopUp(CARD.width(), CARD.height()) {
    giveWayToTheOwnTurn();
}

// The order matters: both fill steps read _seatData, not a parameter, and write to widgets that
// exist only once initialize() has run, so the record is stored first and open() comes before
// them.
void UserInfoPopUp::show(const TableUserData& seatData) {
    _seatData = seatData;
    open();
    showPlayer();
    showActions();
}

void UserInfoPopUp::initialize() {
    DefaultPopUp::initialize();
    addPlayerColumn();
    addActionColumn();
    // Added after both columns, so that it comes behind them in the child order and none of their
    // widgets lies over it.
    addChild(closeButton);
}

void UserInfoPopUp::addPlayerColumn() {
    _portrait = add<PlayerPortrait>();
    _portrait->setPosition(layoutScale(PORTRAIT));
    _uid = add<Label>(QString(), textStyles().tinyLightCenterTextFormat.withColor(UID_COLOR));
    fitTo(*_uid, layoutScale(UID_LINE));
    _facts = add<PlayerFacts>(FACTS);

    // Added after the portrait, because it overlaps the portrait's edge and has to lie on top of
    // it.
    _kickButton = add<DynamicHitAreaButton>("user-info-kick-btn-up", "user-info-kick-btn-down");
    _kickButton->centerAt(layoutScale(KICK_CENTER));
    _kickButton->triggered.add({this, &UserInfoPopUp::kick});

    _friendButton = add<DynamicHitAreaButton>(CardSkins::FRIEND_UP, CardSkins::FRIEND_DOWN,
                                              Skins::disabledScale9Textures);
    _friendButton->setLabelFormat(textStyles().smallLightTextFormat);
    _friendButton->setGap(layoutScale(FRIEND_ICON_GAP));
    _friendButton->triggered.add({this, &UserInfoPopUp::onFriendButton});
    fitTo(*_friendButton, layoutScale(FRIEND_BUTTON));
}

void UserInfoPopUp::addActionColumn() {
    // No area is set here, since showActions() picks one of two depending on whether the chip
    // strip is shown.
    _props = add<ScrollContainer>(
        Layout{.flow = Flow::TiledRows, .horizontalAlign = Align::Center, .verticalAlign = Align::Center});
    _props->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    // Ids start at 1 and include PROP_COUNT. The id given to the button here is the one
    // throwProp() works with.
    for (int id = 1; id <= HddjButton::PROP_COUNT; ++id)
        _props->content().add<HddjButton>(id)->chosen.add({this, &UserInfoPopUp::throwProp});

    _chipPanel = add<SendChipPanel>(layoutScale(CHIP_STRIP.size()));
    _chipPanel->setPosition(layoutScale(CHIP_STRIP.topLeft()));
    _chipPanel->addEventListener(SendChipPanel::SEND_BUTTON_TRIGGERD, {this, &UserInfoPopUp::giveChips});
}

void UserInfoPopUp::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    _facts->fadeIn(*this);
    // Asked for only with user data, the same condition under which throwProp() looks at the
    // stock.
    if (userData())
        context().dispatchEventWith(CommandEventNames::GET_USER_HDDJ_NUMBER);
}

void UserInfoPopUp::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    // The next show() may be for another player, so the rank must not stay behind on the card.
    _facts->clearRank();
}

void UserInfoPopUp::showPlayer() {
    _portrait->showPlayer(_seatData);
    _portrait->showVip(_seatData.vip);
    _uid->setText(Localization::getText("ROOM.USER_INFO_PAGE_UID", _seatData.uid));
    _facts->showPlayer(_seatData);
}

void UserInfoPopUp::showActions() {
    const auto user = userData();
    // Only the owner of the private table sees the button. The test for user data comes first
    // because uid() is read through it.
    _kickButton->setVisible(user && model().getData(ModelKeys::PRIVATE_ROOM_OWNER) == user->uid());

    // Kept until the next show(), so that the button does what its label says even if the friend
    // list changes while the card is open.
    _isFriend = isFriend(_seatData.uid);
    _friendButton->setEnabled(user != nullptr);
    _friendButton->setLabel(Localization::getText(_isFriend ? "ROOM.PRESENT_GIFT" : "ROOM.ADD_FRIEND"));
    _friendButton->setIcon(_isFriend ? "user-info-send-gift-btn-icon" : "user-info-add-friend-btn-icon");

    const bool mayGiveChips = userField("isSendChips").number() != 0;
    _chipPanel->setVisible(mayGiveChips);
    // Laid out on every show(), as the right to give chips may differ from the last time. With the
    // strip the props end at 356, 4 above it.
    fitTo(*_props, layoutScale(mayGiveChips ? PROPS_ABOVE_STRIP : PROPS_ALONE));
}

void UserInfoPopUp::onFriendButton() {
    if (_isFriend)
        openGifts();
    else
        requestFriendship();
    removeFromParent();
}

// The broadcast names seats and the request names the uid. A seated player broadcasts at once; for
// a standing one the pair of seats is left in the model instead. The request itself is sent in
// both cases.
void UserInfoPopUp::requestFriendship() const {
    const bool isSeated = SeatManager::selfInSeat();
    const AddFriendData request{SeatManager::selfSeatId(), _seatData.seatId};
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_ADD_FRIEND, {}, Value::object({{"is_in_seat", isSeated}}));
    if (isSeated)
        context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_ADD_FRIEND, request);
    else
        model().setData(ModelKeys::ROOM_ADD_FRIEND_DATA, make<AddFriendData>(request));
    context().dispatchEventWith(CommandEventNames::ROOM_REQUEST_ADD_FRIEND, _seatData.uid);
}

void UserInfoPopUp::openGifts() const {
    context().dispatchEventWith(CommandEventNames::OPEN_GIFT_POPUP, {.isInRoom = true,
                                                                     .uid = _seatData.uid,
                                                                     .seatId = _seatData.seatId,
                                                                     .userNick = _seatData.name,
                                                                     .tabId = 0});
}

// The checks run from the most general refusal to the actual throw, and their order decides which
// message is seen: at a tournament table a standing player hears about the tournament, not about
// sitting down. Without user data only the flight is shown, and neither stock nor store is
// consulted.
void UserInfoPopUp::throwProp(int hddjId) {
    SoundManager::playButtonClickSound();
    if (isTournamentTable()) {
        Utils::showTopTipById("ROOM.MATCH_ROOM_NOT_PLAY_HDDJ");
    } else if (!SeatManager::selfInSeat()) {
        PropThrowing::reportStanding(hddjId);
        Utils::showTopTipById("ROOM.SIT_DOWN_PLAY_HDDJ");
    } else if (!userData()) {
        removeFromParent();
        PropThrowing::showFlight(_seatData.seatId, hddjId);
    } else if (PropThrowing::hasStock()) {
        removeFromParent();
        PropThrowing::throwAt(_seatData.seatId, hddjId);
    } else {
        // The card stays open here; its removal is handed over as a callback instead of being done
        // first, as in the two branches above.
        PropThrowing::offerStore(hddjId, {this, &UserInfoPopUp::removeFromParent});
    }
}

void UserInfoPopUp::giveChips(double amount) {
    // Every type other than the normal one is refused, not just tournaments. This comes before the
    // analytics event, so a refused table is not counted, while a standing player's attempt is.
    if (SeatManager::roomType() != LoginSuccData::ROOM_TYPE_NORMAL)
        return Utils::showTopTipById("ROOM.MATCH_TABLE_SEND_CHIPS");

    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_CHIPS_PRESENT);
    if (!SeatManager::selfInSeat())
        return Utils::showTopTipById("ROOM.SIT_DOWN_SEND_CHIPS");

    // Chips go to another player only after the giver has said yes to the amount and the name.
    const qint64 chips = qint64(amount);
    // Amount and seat are fixed before the question is asked and captured by value. Moving the
    // slider or showing the card for someone else meanwhile does not change what was agreed to.
    const int receiver = _seatData.seatId;
    askToConfirm({.message = Localization::getText("ROOM.SEND_CHIPS_CONFIRM", Amount(chips), _seatData.name),
                  .confirm = Localization::getText("COMMON.CONFIRM"),
                  .cancel = Localization::getText("COMMON.CANCEL")},
                 {this, [this, chips, receiver] {
                      // Checked a second time, because the giver may have stood up while the
                      // question was open.
                      if (!SeatManager::selfInSeat())
                          return Utils::showTopTipById("ROOM.SIT_DOWN_SEND_CHIPS");
                      // The giver's own seat is read only now, so it is the current one, unlike
                      // the receiver's, which was fixed above.
                      context().dispatchEventWith(CommandEventNames::ROOM_BROADCAST_SEND_CHIP,
                                                  {SeatManager::selfSeatId(), chips, receiver});
                      removeFromParent();
                  }});
}

void UserInfoPopUp::kick() {
    JuhuaAndHintManager::showJuhua(*this);
    removeFromParent();
    // The server has the last word: the owner's button only asks, and a refusal comes back as -3.
    // Both handlers are free functions, so neither needs the card.
    httpService().POST({{"mod", "mobilePrivateRoom"}, {"act", "kick"}, {"puid", _seatData.uid}},
                       &onKickAnswered, &Utils::badNetworkHandler);
}

} // namespace cardora
