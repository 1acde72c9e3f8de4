#include "tests/soak/Monkey.h"

#include "devserver/room/Table.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Stage.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

using devserver::Link;

constexpr std::array LINKS{Link::Room, Link::Room, Link::Broadcast, Link::Slot};
constexpr std::array KEYS{Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Left, Qt::Key_Home, Qt::Key_Delete};
constexpr std::array PHRASES{"Chào cả bàn!",
                             "an@cardora.example",
                             "cardora123",
                             "<b>{0}</b> &amp;",
                             "😀👨‍👩‍👧 สวัสดี",
                             "1234567890123456789012345678901234567890",
                             " ",
                             "\n"};

// The commands that the room server sends lie in this range.
constexpr int FIRST_ROOM_NOTICE = 0x2001;
constexpr int LAST_ROOM_NOTICE = 0x2030;

bool takesTouchesAt(const DisplayObject& object, QPointF point) {
    const DisplayObject* hit = stage().hitTest(point);
    while (hit && hit != &object)
        hit = hit->parent();
    return hit != nullptr;
}

} // namespace

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };
    static constexpr Habit HABITS[] = {
        {110, &Monkey::tapAControl},    {16, &Monkey::tapAnywhere},  {16, &Monkey::dragSomething},
        {20, &Monkey::typeSomething},   {10, &Monkey::pressBack},    {20, &Monkey::watch},
        {2, &Monkey::leaveAndComeBack}, {4, &Monkey::upsetARequest}, {2, &Monkey::upsetALink},
        {1, &Monkey::changeAccount},
    };
    int total = 0;
    for (const Habit& habit : HABITS)
        total += habit.weight;

    int choice = _random.below(total);
    const Habit* habit = HABITS;
    while ((choice -= habit->weight) >= 0)
        ++habit;
    (this->*habit->action)();
    _game.frames(_random.chance(0.3) ? _random.below(3) : _random.below(40));
}

void Monkey::tapAControl() {
    _game.tapAt(pointOfAControl());
}

void Monkey::tapAnywhere() {
    _game.tapAt(anyPoint());
}

void Monkey::dragSomething() {
    const QPointF from = pointOfAControl();
    const QPointF to = anyPoint();
    if (_random.chance(0.5))
        _game.drag(from, to);
    else
        _game.flick(from, to);
}

void Monkey::typeSomething() {
    if (stage().focus())
        _game.type(_random.pick(PHRASES));
    if (stage().focus())
        _game.pressKey(_random.pick(KEYS));
}

void Monkey::pressBack() {
    _game.pressBack();
}

void Monkey::watch() {
    _game.advance(Seconds(_random.between(1, 6)));
}

void Monkey::leaveAndComeBack() {
    _game.suspend();
    _game.advance(Seconds(_random.below(20)));
    _game.resume();
}

void Monkey::upsetARequest() {
    auto& next = _game.server.on("*").times(_random.between(1, 3));
    switch (_random.below(6)) {
    case 0: next.refuse(); break;
    case 1: next.silence(); break;
    case 2: next.rubbish(); break;
    case 3: next.drop(); break;
    case 4: next.reply(_random.pick(std::array{"", "null", "[]", "{}", "-1", R"({"ret":1})"})); break;
    default: next.delay(Seconds(_random.between(1, 25))); break;
    }
}

void Monkey::upsetALink() {
    if (_random.chance(0.4)) {
        _game.server.drop(_random.pick(LINKS));
        return;
    }
    // Small bytes make seats and counts that pass the decoder, and so reach the screens.
    QByteArray body(_random.below(80), 0);
    for (char& byte : body)
        byte = char(_random.chance(0.9) ? _random.below(4) : _random.below(256));
    const int command = _random.between(FIRST_ROOM_NOTICE, LAST_ROOM_NOTICE);
    _game.server.push(_random.pick(LINKS), devserver::Packet(command, body));
}

void Monkey::changeAccount() {
    if (!userData())
        return;
    _lastAccount = {userField("nick").toString(), userField("uid").toString()};
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    _game.waitForScreen(ScreenNames::LOGIN_PAGE);
    // The servers stand a player up who has gone, though a real one waits a while: seated, the last account
    // would show at the table beside the next one.
    for (const auto& table : _game.server.world().tables())
        table->dismiss(_lastAccount.uid.toInt());
    // A guest on another phone gets an account of its own.
    cookieService().writeString(CookieKeys::ANDROID_MAC,
                                QString("02:00:00:00:01:%1").arg(++_phones, 2, 16, QChar('0')));
    _game.server.restoreAll();
    _game.logIn();
}

QPointF Monkey::anyPoint() {
    return {_random.unit() * stage().stageWidth(), _random.unit() * stage().stageHeight()};
}

QPointF Monkey::pointOfAControl() {
    std::vector<QPointF> points;
    for (const auto& object : visibleObjects()) {
        const QPointF center = (object->stageBounds() & stage().localBounds()).center();
        if (!object->touched.isEmpty() && takesTouchesAt(*object, center))
            points.push_back(center);
    }
    return points.empty() ? anyPoint() : _random.pick(points);
}

} // namespace cardora
