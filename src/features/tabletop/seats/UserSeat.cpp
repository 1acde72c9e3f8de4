/*
 * Draws one seat and its occupant: photo, captions, gift, hole cards, timer and win frame. The
 * seat id stays fixed while the slot on the ring changes, and whatever depends on the place on the
 * screen goes by the slot. `setSeatData` fills the seat from a record that it shares with its
 * callers, `refresh` clears the traces of a hand, and `cleanUp` turns the occupant out but keeps
 * the record. Win frames and timers are borrowed from pools, so each is let go before another is
 * fetched.
 */
#include "features/tabletop/seats/UserSeat.h"

#include "domain/AppState.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/ShowHandCardData.h"
#include "features/tabletop/animation/SmallWinAnimation.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/OwnStake.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "features/tabletop/seats/view/SeatBanners.h"
#include "features/tabletop/seats/view/SeatCaptions.h"
#include "features/tabletop/seats/view/SeatGift.h"
#include "features/tabletop/seats/view/SeatPhoto.h"
#include "features/tabletop/seats/view/SeatTimer.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Widget.h"
#include "util/PoolManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/hand/HandEvaluation.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr double BACKGROUND_CAP = 12;
constexpr double BACKGROUND_MIDDLE = 8;
// The shadow is child 0. A timer inserted at 1 pushes the background up, and so lies between the
// two.
constexpr int ABOVE_SHADOW = 1;
constexpr QPointF PHOTO_POSITION{4, 32};
constexpr QPointF CENTER{UserSeat::SIZE.width() / 2, UserSeat::SIZE.height() / 2};
constexpr QPointF HELD_CARDS_POSITION{148, 96};
constexpr QPointF GIFT_LAUNCH = CENTER - QPointF{28, 28};

/// Shown cards swell as they leave the seat, then shrink and move apart.
namespace Showing {
constexpr double START_SCALE = 0.6;
constexpr double SWOLLEN_SCALE = 0.8;
constexpr double END_SCALE = 0.5;
constexpr auto SWELL = 100ms;
constexpr auto SETTLE = 250ms;
constexpr double CARD_X[] = {-36, 76};
} // namespace Showing

constexpr char OWN_PHOTO_FIELD[] = "m_picture";

} // namespace

void UserSeat::init() {
    SEAT_WIDTH = int(layoutScale(SIZE.width()));
    SEAT_HEIGHT = int(layoutScale(SIZE.height()));
}

UserSeat::UserSeat(int seatId) : _seatId(seatId), _positionId(seatId) {
    // Must run first, because the background's width below is taken from `SEAT_WIDTH`.
    init();
    const auto shadow = add<Image>("room-seat-shadow");
    shadow->setTouchable(false);
    shadow->centerAt(layoutScale(CENTER));

    const auto background = add<ThreeSliceImage>("room-seat-background", BACKGROUND_CAP, BACKGROUND_MIDDLE);
    background->setWidth(SEAT_WIDTH);
    background->touched.add({this, &UserSeat::onTouch});

    _photo = add<SeatPhoto>();
    _photo->setPosition(layoutScale(PHOTO_POSITION));
    _captions = add<SeatCaptions>();

    // Cards, banners and win frame share this container, which lets touches through to the
    // background and is hidden as one when the seat empties.
    _animationContainer = add<Sprite>();
    _animationContainer->setTouchable(false);
    _handCard = _animationContainer->add<HandCard>();
    _handCard->refresh();
    restHandCard();

    _gift = add<SeatGift>();
    _gift->placeFor(_positionId);
    _gift->tapped.add({this, &UserSeat::onGiftTapped});

    setOccupantVisible(false);
}

void UserSeat::setPositionId(int slot) {
    // The gift is placed anew for each slot, so the two must change together.
    _positionId = slot;
    _gift->placeFor(slot);
}

bool UserSeat::isSelf() const {
    // In the tutorial the seat whose id equals the front slot's number plays the part of the
    // player, whoever its record names.
    return isTutoriaRunning() ? _seatData->seatId == RingGeometry::FRONT_SLOT : _seatData->isSelf();
}

// The occupant

void UserSeat::setSeatData(Ref<TableUserData> occupant) {
    _seatData = std::move(occupant);
    if (isSelf()) {
        model().watchProperty(ModelKeys::USER_DATA, OWN_PHOTO_FIELD, {this, &UserSeat::onOwnPhotoChanged},
                              false);
        // The player's gift is taken from his user data and overrides the record's, so this must
        // come before the gift is shown below.
        _seatData->giftId = userField("user_gift").toInt();
    }
    _captions->setPlayerName(_seatData->name);
    _captions->setChips(_seatData->seatChips);
    _photo->show(*_seatData);
    if (_seatData->giftId != 0)
        _gift->show(_seatData->giftId);
}

void UserSeat::onOwnPhotoChanged(const Value& picture) {
    if (!picture.exists())
        return;
    _seatData->photoUrl = picture.toString();
    _photo->replace(*_seatData);
}

void UserSeat::showStatu(const QString& status) {
    _captions->showStatus(status);
}

void UserSeat::showStatu(TableUserData::Status status) {
    showStatu(Localization::getArrayText("ROOM.OPERATION_TYPE", status));
}

void UserSeat::showName() {
    _captions->showName();
}

void UserSeat::setSeatChips(qint64 chips) {
    // A negative amount is ignored, and the seat keeps the stack it had.
    if (chips < 0)
        return;
    _seatData->seatChips = chips;
    _captions->setChips(chips);
    // Only the player's own stack is passed on, so that `OwnStake` keeps up with what the seat
    // shows.
    if (isOwnSeat(seatId()))
        OwnStake::instance().follow(chips);
}

void UserSeat::fadeSeat() {
    _photo->setFaded(true);
}

void UserSeat::cancelFadeSeat() {
    _photo->setFaded(false);
}

bool UserSeat::isFaded() const {
    return _photo->isFaded();
}

// Sitting down and standing up

void UserSeat::sitDownAnimation(Duration duration) {
    setOccupantVisible(true);
    _photo->slideIn(duration);
}

void UserSeat::standUpAnimation() {
    _photo->slideOut(SLIDE_DURATION, {this, &UserSeat::onStoodUp});
}

void UserSeat::onStoodUp() {
    // Once the photo has slid out, the empty seat stays visible only if this player could take it:
    // he stands, the table is no match, and the model still has a room he is logged in to. A seat
    // that carries the invitation stays in either case.
    const bool canBeTaken = !SeatManager::selfInSeat() && !LoginSuccData::isMatch(SeatManager::roomType()) &&
                            model().getData(ModelKeys::USER_LOGINED_ROOM);
    setVisible(canBeTaken || _photo->showsInviteIcon());
}

void UserSeat::setOccupantVisible(bool visible) {
    _captions->setVisible(visible);
    _animationContainer->setVisible(visible);
    _gift->setVisible(visible);
}

void UserSeat::showInviteFriendsIcon() {
    _photo->setInviting(true);
}

void UserSeat::changeSitdownIconTexture() {
    // This only ever takes the invitation away, and never toggles it, so calling it on a plain
    // seat is harmless.
    _photo->setInviting(false);
}

bool UserSeat::isSitdownIconTexture() const {
    return _photo->showsInviteIcon();
}

void UserSeat::onTouch(const Touch& touch) {
    // Only sideways movement counts as a drag. The touch must also end within the seat, so a long
    // vertical move out of it is no tap.
    const bool stayedPut = std::abs(touch.position.x() - touch.startPosition.x()) < dragThreshold();
    if (touch.ended() && stayedPut && QRectF(0, 0, SEAT_WIDTH, SEAT_HEIGHT).contains(touch.positionIn(*this)))
        tapped.emit();
}

// The gift

const DisplayObject& UserSeat::gift() const {
    return *_gift;
}

void UserSeat::addGift(int giftId, int sendSeatId) {
    _seatData->giftId = giftId;
    _gift->show(giftId);
    // With no sender's seat, or with gift 0, the gift changes in place without a flight.
    if (const auto sender = SeatManager::getUserSeat(sendSeatId); sender && giftId != 0) {
        const QPointF senderCorner = RingGeometry::instance().seats[sender->positionId()];
        // Subtracting this seat's position turns a screen point into the seat's own coordinates:
        // for a sender at (500, 100) and this seat at (200, 300), the flight starts at (300, -200)
        // plus the launch offset.
        _gift->flyFrom(senderCorner + layoutScale(GIFT_LAUNCH) - position());
    }
}

void UserSeat::onGiftTapped() {
    SoundManager::playButtonClickSound();
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_GIFT);

    const auto tutorial = model().getData(ModelKeys::USER_IN_TUTOTIA);
    // `tutorial` is read only while the tutorial runs, as the model may hold none otherwise.
    if ((isTutoriaRunning() && !tutorial->isListenerOfGiftClick) || !userData())
        return;
    context().dispatchEventWith(
        CommandEventNames::OPEN_GIFT_POPUP,
        {.isInRoom = true, .uid = _seatData->uid, .seatId = _seatId, .userNick = _seatData->name});
}

// Effects

void UserSeat::playWinAnimation() {
    // The texts are counted from 0 and the hand types from 1, so type 1 reads entry 0. Anything
    // outside the range gets the general winning text.
    const bool namesAHand = _cardType >= HandTypes::HIGH_CARD && _cardType <= HandTypes::ROYAL_FLUSH;
    showStatu(namesAHand ? Localization::getArrayText("ROOM.CARD_TYPE", _cardType - 1)
                         : Localization::getText("ROOM.WIN"));
    // A frame left from an earlier win goes back to the pool first; overwriting the pointer would
    // leave it on the seat.
    removeWinFrame();
    _winFrame = PoolManager::winAnimationPool().retrive();
    // At index 0 the frame lies behind the cards.
    _animationContainer->addChildAt(_winFrame, 0);
}

void UserSeat::stopWinAnimation() {
    showName();
    removeWinFrame();
}

void UserSeat::removeWinFrame() {
    // The member is emptied first, so a second call can't recycle the same frame twice.
    if (const auto frame = std::exchange(_winFrame, nullptr)) {
        frame->removeFromParent();
        PoolManager::winAnimationPool().recycle(frame);
    }
}

void UserSeat::playBuyinAnimation(qint64 buyInChips) {
    if (!isAppDeactivated())
        SeatBanners::playBuyIn(*_animationContainer, buyInChips);
}

void UserSeat::playExpressionMinusMoneyAnimation(qint64 moneyNum) {
    if (!isAppDeactivated())
        SeatBanners::playCharge(*_animationContainer, moneyNum);
}

void UserSeat::startTimer() {
    stopTimer();
    if (isAppDeactivated())
        return;
    _timer = PoolManager::seatTimerPool().retrive();
    // Another player's timer always runs. The player's own needs his user data and no tutorial,
    // the same condition under which `TurnCountdown` lets the cards shake.
    _timer->setRunning(!isSelf() || (userData() && !isTutoriaRunning()));
    addChildAt(_timer, ABOVE_SHADOW);
}

void UserSeat::stopTimer() {
    if (const auto timer = std::exchange(_timer, nullptr))
        timer->hide();
}

// The hole cards

void UserSeat::restHandCard() {
    // Movement is stopped before the pose is reset, or a running tween would go on to overwrite
    // it.
    _handCard->stopMoving();
    _handCard->stopShakeCard();
    _handCard->setPosition(layoutScale(CENTER));
    _handCard->setScale(1);
    _handCard->setRotation(0);
    _handCard->resetHandCardPosition();
}

void UserSeat::holdHandCard() {
    // Starting from rest clears the scale and rotation that a showdown left behind.
    restHandCard();
    _handCard->setPosition(layoutScale(HELD_CARDS_POSITION));
    _handCard->setHandCardShowingPosition();
}

void UserSeat::showHandCard(const ShowHandCardData& data) {
    using namespace Showing;
    // The pose goes by slot and not by seat id, since it depends on where the seat lies on the
    // screen.
    const ShowHandCardAnimationData& pose = RingGeometry::instance().shownCards[_positionId];

    _handCard->visibleHandCard();
    _handCard->setHandCard(data.card1, data.card2);
    _handCard->setHandCardShowingPosition();
    _handCard->setRotation(pose.rotation);
    _handCard->setScale(START_SCALE);

    // The move takes the full 350 ms. Meanwhile the scale goes from 0.6 to 0.8 in the first 100 ms
    // and down to 0.5 in the other 250, during which the cards also part to x = -36 and 76 before
    // layout scaling.
    tween(_handCard, SWELL + SETTLE).moveTo(QPointF(pose.destX, pose.destY));
    tween(_handCard, SWELL).scale(SWOLLEN_SCALE);
    tween(_handCard, SETTLE).delay(SWELL).scale(END_SCALE);
    for (int index : {0, 1})
        tween(_handCard->handCardV()[index], SETTLE).delay(SWELL).x(layoutScale(CARD_X[index]));

    SoundManager::playSound(Sounds::ShowHandCard);
    _showedHandCard = true;
}

// Resetting

void UserSeat::refresh() {
    // The exchange stands first so that the flag is cleared for the own seat too. That seat's
    // cards are not laid to rest here, because `SeatLayer::refresh` puts them back in the player's
    // hold.
    if (std::exchange(_showedHandCard, false) && !isSelf())
        restHandCard();
    _handCard->refresh();
    _seatData->operationStatus = TableUserData::SEAT_READY;
    stopWinAnimation();
}

void UserSeat::cleanUp() {
    refresh();
    // `refresh` rests the cards only after a showdown on another player's seat; an emptied seat
    // needs it in every case.
    restHandCard();
    _inGame = false;
    _isStanded = true;
    // Only the uid is wiped. The bet in the record survives, for `SeatLayer` to carry over to
    // whoever sits down next.
    _seatData->uid = TableUserData::NOBODY;

    _gift->show(0);
    _photo->vacate();
    setOccupantVisible(false);
    // Without this, a later change of the player's photo would be written into the record of the
    // seat's next occupant.
    model().removePropertyWatcher(ModelKeys::USER_DATA, OWN_PHOTO_FIELD,
                                  {this, &UserSeat::onOwnPhotoChanged});
}

} // namespace cardora
