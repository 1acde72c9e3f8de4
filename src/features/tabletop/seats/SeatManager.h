#pragma once

#include "domain/Lists.h"
#include "platform/core/Callback.h"
#include "platform/core/Duration.h"

#include <QPointF>

#include <array>
#include <functional>

namespace cardora {

class Sprite;
class UserSeat;
struct LoginSuccData;
struct ShowHandCardAnimationData;
struct UserSitDownData;

/// The table's seat layer: the ring of nine seats, who sits where, and the player's own seat.
/// A player's things go by seat id, a place's things by ring slot. An id that names no seat is ignored.
class SeatManager {
public:
    /// What the seats ask of the table's screen.
    struct ScreenActions {
        Callback<bool> setStandUpButton;
        /// The player takes or leaves a seat, before the seat shows it.
        Callback<> ownSeatMoving;
        /// Leaves this table, then calls back to enter the next.
        Callback<Callback<>> switchRoom;
        /// A match table before its start, whose banner already says what the seated player waits for.
        std::function<bool()> awaitsMatchStart = [] { return false; };
    };

    static constexpr Duration TURN_SEAT_DURATION = 750ms;

    static void initialize(Sprite& screen, int childIndex);
    static void setScreenActions(ScreenActions actions);
    /// At the end of every hand.
    static void refresh();
    /// Empties the table and turns the ring back.
    static void cleanUp();

    // The player's own seat. These can be read before there is a table.

    /// `Seats::NONE` while standing.
    [[nodiscard]] static int selfSeatId();
    [[nodiscard]] static bool selfInSeat();
    /// Playing the hand, and not folded.
    [[nodiscard]] static bool selfInGame();
    static void setSelfInGame(bool inGame);
    /// Tells the seated player that he is dealt in from the next hand; dealing him in takes it back.
    static void showWaitingTip();
    /// Dealt into the hand, folded or not.
    [[nodiscard]] static bool selfInRound();
    static void setSelfInRound(bool inRound);
    /// 0 while standing.
    [[nodiscard]] static qint64 selfSeatChips();
    [[nodiscard]] static qint64 selfBuyInChips();
    static void setSelfBuyInChips(qint64 chips);
    /// The seconds that a seat has to act.
    [[nodiscard]] static int countdown();
    [[nodiscard]] static int roomType();

    // The seats.

    /// Null for an id that names no seat, and while the player stands.
    [[nodiscard]] static Ref<UserSeat> getUserSeat(int seatId);
    [[nodiscard]] static Ref<UserSeat> getSelfSeat();
    /// All nine, by seat id.
    [[nodiscard]] static const RecordList<UserSeat>& userSeatV();
    /// Those that hold a player, in the order in which they were taken.
    [[nodiscard]] static const RecordList<UserSeat>& sitDownSeatV();
    /// The first free seat of this table, or `Seats::NONE`.
    [[nodiscard]] static int getEmptySeatId();

    // Places on the screen, by ring slot.

    /// The seats' top left corners.
    [[nodiscard]] static const std::array<QPointF, 9>& seatPositionV();
    [[nodiscard]] static const std::array<QPointF, 9>& chipPositionV();
    /// By pot number.
    [[nodiscard]] static const std::array<QPointF, 9>& potPositionV();
    /// The last entry is the deck.
    [[nodiscard]] static const std::array<QPointF, 10>& dealCardPositionV();
    [[nodiscard]] static const std::array<ShowHandCardAnimationData, 9>& showHandCardAnimationDataV();

    // Who sits where.

    static void handleLoginSucc(const Ref<LoginSuccData>& snapshot);
    static void setUserSitDown(const UserSitDownData& player);
    /// Empties the seat; its stand-up animation is the caller's to play.
    static void setUserStandUp(int seatId);

    /// Buys in at the first free seat, or tells the player why that cannot be.
    static void playNowSitDown();
    /// What `playNowSitDown` would bring to the table; 0 for a player who cannot pay the minimum.
    [[nodiscard]] static qint64 getDefaultBuyInChips();

    /// Offers the first free seat for inviting a friend.
    static void findEmptySeat();
    static void hideInviteSeat();
    static void hideAllSitDownButton();
    static void showAllSitDownButton();

    // The hand.

    /// An id that names no seat hides the dealer button.
    static void setDealerPosition(int dealerSeatId, Duration duration = TURN_SEAT_DURATION);
    static void startSeatTimer(int seatId);
    static void stopSeatTimer();
    /// Darkens the hole cards that lie open at the showdown.
    static void fadeAllHandCard();

    /// Names the player's hand and highlights the key cards of the last evaluation: in a second, or at once.
    static void setCurrentCardType(const QString& text);
    static void delaySetCardType(const QString& text);
    static void hideCardType();

    /// Adds to the player's experience, and floats the amount beside the own seat.
    static void expChangeAnimation(int amount);
};

} // namespace cardora
