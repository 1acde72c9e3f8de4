#pragma once

#include "domain/room/Seats.h"
#include "domain/room/TableUserData.h"
#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"

namespace cardora {

class HandCard;
class SeatCaptions;
class SeatGift;
class SeatPhoto;
class SeatTimer;
class SmallWinAnimation;
class Value;
struct ShowHandCardData;

/// One seat of the table: its occupant's photo, name or last action, chips, gift and hole cards.
/// An empty seat offers to sit down or to invite a friend. A seat shows what it is told and decides nothing.
class UserSeat : public Sprite {
public:
    /// In design pixels.
    static constexpr QSizeF SIZE{108, 164};

    /// In whole screen pixels, once `init` has run or a seat has been made.
    static inline int SEAT_WIDTH = 0;
    static inline int SEAT_HEIGHT = 0;

    static constexpr Duration SLIDE_DURATION = 500ms;

    static void init();

    explicit UserSeat(int seatId);

    /// A tap on the seat's body; the gift has a tap of its own.
    Signal<> tapped;

    [[nodiscard]] int seatId() const { return _seatId; }
    /// The ring slot at which the seat stands.
    [[nodiscard]] int positionId() const { return _positionId; }
    void setPositionId(int slot);

    /// Never null; an empty seat's record has the uid `TableUserData::NOBODY`.
    [[nodiscard]] const Ref<TableUserData>& seatData() const { return _seatData; }
    void setSeatData(Ref<TableUserData> occupant);
    [[nodiscard]] bool isEmpty() const { return _seatData->uid == TableUserData::NOBODY; }
    [[nodiscard]] bool isSelf() const;

    /// Dealt into the hand, and not folded.
    [[nodiscard]] bool inGame() const { return _inGame; }
    void setInGame(bool inGame) { _inGame = inGame; }
    /// True from a stand-up until the next occupant is dealt in: such a seat is paid no pot.
    [[nodiscard]] bool isStanded() const { return _isStanded; }
    void setStanded(bool standed) { _isStanded = standed; }
    /// The type of the hand with which the seat won at the last showdown.
    [[nodiscard]] int cardType() const { return _cardType; }
    void setCardType(int type) { _cardType = type; }

    /// The top line shows either the last action or the name.
    void showStatu(const QString& status);
    void showStatu(TableUserData::Status status);
    void showName();
    /// Also changes the record. A negative amount changes nothing.
    void setSeatChips(qint64 chips);

    /// Dims the photo of a player who is out of the hand.
    void fadeSeat();
    void cancelFadeSeat();
    [[nodiscard]] bool isFaded() const;

    void sitDownAnimation(Duration duration = SLIDE_DURATION);
    void standUpAnimation();

    /// 0 for no gift. With a sender's seat, the gift flies in from there.
    void addGift(int giftId, int sendSeatId = Seats::NONE);
    /// Where the gift stands, for the tutorial to point at.
    [[nodiscard]] const DisplayObject& gift() const;

    void playWinAnimation();
    void stopWinAnimation();
    void playBuyinAnimation(qint64 buyInChips);
    void playExpressionMinusMoneyAnimation(qint64 moneyNum);

    [[nodiscard]] const Ref<HandCard>& handCard() const { return _handCard; }
    /// The pair fanned out beside the seat, as the player holds it.
    void holdHandCard();
    /// Lays out on the table the cards that another player has chosen to show.
    void showHandCard(const ShowHandCardData& data);
    [[nodiscard]] bool showedHandCard() const { return _showedHandCard; }
    /// The cards lie open at the showdown.
    [[nodiscard]] bool compulsoryShowHandCard() const { return _compulsoryShowHandCard; }
    void setCompulsoryShowHandCard(bool open) { _compulsoryShowHandCard = open; }

    void showInviteFriendsIcon();
    /// Back to the sit-down icon.
    void changeSitdownIconTexture();
    /// True while the invite icon has taken the sit-down icon's place.
    [[nodiscard]] bool isSitdownIconTexture() const;

    void startTimer();
    void stopTimer();

    /// At the end of a hand.
    void refresh();
    /// Empties the seat.
    void cleanUp();

private:
    void onTouch(const Touch& touch);
    void onGiftTapped();
    void onOwnPhotoChanged(const Value& picture);
    void onStoodUp();
    void setOccupantVisible(bool visible);
    void restHandCard();
    void removeWinFrame();

    Ref<TableUserData> _seatData = make<TableUserData>();
    int _seatId;
    int _positionId;
    int _cardType = 0;
    bool _inGame = false;
    bool _isStanded = true;
    bool _showedHandCard = false;
    bool _compulsoryShowHandCard = false;

    Ref<SeatTimer> _timer;
    Ref<SeatPhoto> _photo;
    Ref<SeatCaptions> _captions;
    Ref<Sprite> _animationContainer;
    Ref<SmallWinAnimation> _winFrame;
    Ref<HandCard> _handCard;
    Ref<SeatGift> _gift;
};

} // namespace cardora
