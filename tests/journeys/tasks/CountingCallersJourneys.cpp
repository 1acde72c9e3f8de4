#include "devserver/control/Grants.h"
#include "devserver/wire/Commands.h"
#include "devserver/wire/Packet.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/HddjData.h"
#include "features/players/PropThrowing.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
using devserver::Packet;
namespace RoomMessage = devserver::RoomMessage;

constexpr int PROP = 3;
constexpr int GIFT = 5;
constexpr int OTHER_UID = 4'242;
constexpr auto SPEAK = "lb/speak";
constexpr int LOUDSPEAKERS = 5;

/// What the table and the links hear, as the servers send it, and the day's counter each would move.
class CountingCallers : public TableJourney {
public:
    void SetUp() override {
        sitAt();
        waitUntil([] { return bool(TaskReporter::instance().task(TaskCounter::levelNum)); },
                  "the day's list");
        ownSeat = SeatManager::selfSeatId();
        ownUid = userField("uid").toInt();
        server.grant({.props = {{devserver::Prop::SMALL_LOUDSPEAKER, LOUDSPEAKERS}}});
    }

    [[nodiscard]] static double count(TaskCounter counter) {
        return TaskReporter::instance().counter(counter);
    }

    /// The player's own throw, which the table shows itself, without waiting for the servers' echo.
    void throwProp() {
        PropThrowing::throwAt(otherSeat(), PROP);
        advance(1s);
    }

    /// A throw as the servers tell the table of it.
    void propThrown(int fromSeat, int uid) {
        server.push(Link::Room,
                    Packet(RoomMessage::PROP_THROWN).i8(fromSeat).i32(PROP).i8(otherSeat()).i32(uid));
        advance(1s);
    }

    void giftSent(int fromSeat) {
        Packet gift(RoomMessage::GIFT);
        gift.i8(fromSeat).i32(GIFT).i8(2);
        for (const int seat : {otherSeat(), ownSeat})
            gift.i8(seat).i32(seat == ownSeat ? ownUid : OTHER_UID);
        server.push(Link::Room, gift);
        advance(1s);
    }

    void lottoBought(int uid) {
        server.push(Link::Room, Packet(RoomMessage::LOTTO_BOUGHT).i8(ownSeat).i32(uid).i64(1'000'000));
        advance(1s);
    }

    void speak() {
        context().dispatchEventWith(CommandEventNames::ROOM_CHAT_SMALL_LABA, QString("Xin chào cả bàn"));
        advance(2s);
    }

    static void playTutorial(bool runs) {
        model().setData(ModelKeys::USER_IN_TUTOTIA,
                        make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = runs}));
    }

    [[nodiscard]] int otherSeat() const { return ownSeat == 0 ? 1 : 0; }

    int ownSeat = 0;
    int ownUid = 0;
};

} // namespace

// Each caller counts only what its own condition names: the player's own throw and gift outside the
// tutorial, a ticket bought under the player's own id, a loudspeaker that the servers took.
TEST_F(CountingCallers, EachCallerCountsOnlyWhatItsConditionNames) {
    const struct {
        const char* what;
        std::function<void(CountingCallers&)> happen;
        TaskCounter counter;
        double change;
    } cases[] = {
        {"the own prop", [](auto& c) { c.throwProp(); }, TaskCounter::usePropCount, 1},
        {"another seat's prop", [](auto& c) { c.propThrown(c.otherSeat(), OTHER_UID); },
         TaskCounter::usePropCount, 0},
        {"the own prop in the tutorial",
         [](auto& c) {
             playTutorial(true);
             c.throwProp();
             playTutorial(false);
         },
         TaskCounter::usePropCount, 0},
        {"the own gift to two seats", [](auto& c) { c.giftSent(c.ownSeat); }, TaskCounter::sendTableGifts, 1},
        {"another seat's gift", [](auto& c) { c.giftSent(c.otherSeat()); }, TaskCounter::sendTableGifts, 0},
        {"the own gift in the tutorial",
         [](auto& c) {
             playTutorial(true);
             c.giftSent(c.ownSeat);
             playTutorial(false);
         },
         TaskCounter::sendTableGifts, 0},
        {"the own ticket", [](auto& c) { c.lottoBought(c.ownUid); }, TaskCounter::superLottoCount, 1},
        {"another player's ticket", [](auto& c) { c.lottoBought(OTHER_UID); }, TaskCounter::superLottoCount,
         0},
        {"a loudspeaker taken", [](auto& c) { c.speak(); }, TaskCounter::useSmallLabasCount, 1},
        {"a loudspeaker refused",
         [](auto& c) {
             c.server.on(SPEAK).reply(Value::object({{"ret", 1}})).once();
             c.speak();
         },
         TaskCounter::useSmallLabasCount, 0},
        {"a loudspeaker answered with no JSON",
         [](auto& c) {
             c.server.on(SPEAK).rubbish().once();
             c.speak();
         },
         TaskCounter::useSmallLabasCount, 0},
        {"a loudspeaker that failed",
         [](auto& c) {
             c.server.on(SPEAK).refuse().once();
             c.speak();
         },
         TaskCounter::useSmallLabasCount, 0},
    };
    for (const auto& [what, happen, counter, change] : cases) {
        const double before = count(counter);
        happen(*this);
        EXPECT_DOUBLE_EQ(count(counter), before + change) << what;
    }
}

// The servers echo a throw to the whole table, and a busy room server does so late; once the thrower has
// stood up the echo no longer comes from the thrower's own seat, and counting it by the thrower's id would
// count the throw twice.
TEST_F(CountingCallers, AThrowEchoedAfterThePlayerStoodUpIsNotCountedAgain) {
    constexpr auto ECHO_LAG = 4s;
    server.world().settings.propEchoAfter = ECHO_LAG;
    server.grant({.props = {{devserver::Prop::THROWABLE, 1}}});
    const int thrownFrom = ownSeat;
    throwProp();
    const double thrown = count(TaskCounter::usePropCount);
    context().dispatchEventWith(CommandEventNames::USER_STAND_UP);
    waitUntil([] { return !SeatManager::selfInSeat(); }, "the player standing");

    const auto ownThrow = model().getData(ModelKeys::ROOM_HDDJ_DATA);
    waitUntil(
        [&] {
            const auto echo = model().getData(ModelKeys::ROOM_HDDJ_DATA);
            return echo && echo != ownThrow && echo->sendSeatId == thrownFrom;
        },
        "the servers' echo from the seat left");
    EXPECT_DOUBLE_EQ(count(TaskCounter::usePropCount), thrown);
    EXPECT_EQ(thrown, 1) << "the throw itself counted once";
}

} // namespace cardora
