#include "tests/soak/Monkey.h"

#include "devserver/features/BankState.h"
#include "devserver/features/DiamondState.h"
#include "devserver/room/Table.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/login/gate/GatePopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Digest.h"
#include "platform/display/Stage.h"
#include "tests/support/Journey.h"
#include "ui/web/PageActions.h"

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

// What the buttons of the main page, its pages and the activities open, beside the activity codes.
constexpr std::array ANYWHERE{&UIEventNames::SHOW_ACT_TASK,
                              &UIEventNames::SHOW_BANK_POPUP,
                              &UIEventNames::SHOW_BANK_PASSWORD,
                              &UIEventNames::PRIVATE_BANK_MODIFY_PASSWORD_POPUP,
                              &UIEventNames::OPEN_SERIAL_NUM_EXCHANGE_POP_UP,
                              &UIEventNames::DIDMOND_WINNER_REWARD_RANK_POPUP,
                              &CommandEventNames::OPEN_SETTING_POP_UP,
                              &CommandEventNames::OPEN_GLORY_POP_UP,
                              &CommandEventNames::OPEN_USER_INFO_PAGE,
                              &CommandEventNames::SHOW_USER_INFO_EDIT_POPUP,
                              &CommandEventNames::OPEN_CREATE_ACCOUNT_TIP,
                              &CommandEventNames::OPEN_MODIFY_PASSWORD,
                              &CommandEventNames::OPEN_SET_DEFAULT_ACCOUNT,
                              &CommandEventNames::OPEN_ACCOUNT_BIND_POP_UP};
// And what the table's own buttons open.
constexpr std::array AT_A_TABLE{&CommandEventNames::OPEN_GAME_REVIEW_POP_UP,
                                &UIEventNames::SHOW_INVITE_FRIENDS_DIALOG, &UIEventNames::SHOW_ROOM_TASK,
                                &UIEventNames::SHOW_SUPER_LOTTO_POPUP};
// The codes by which an activity opens another.
constexpr int LAST_ACTIVITY_CODE = 20;

const devserver::Release NEWER_RELEASE{.version = "3.2.0",
                                       .title = "Phiên bản 3.2.0",
                                       .message = "Bàn chơi mượt hơn và nhiều sự kiện mới.",
                                       .updateUrl = "market://details?id=vn.cardora"};

// What the monkey's players answer to the security question of a guarded login, one each.
constexpr std::array SECURITY_ANSWERS{"Hồ Gươm", "con mèo Mướp", "Nguyễn Du", "phở bò Nam Định"};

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
        {1, &Monkey::changeAccount},    {6, &Monkey::openAFeature},  {6, &Monkey::runAnErrand},
    };
    // The owner of a guarded login mostly knows the way through its gate.
    if (_game.sees(ofType<GatePopUp>()) && _random.chance(0.3)) {
        runAnErrand();
        _game.frames(_random.below(40));
        return;
    }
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
    if (!logOut())
        return;

    // Mostly a guest on another phone, who gets an account of its own; now and then an earlier phone again.
    std::vector<Phone> others = _phones;
    std::erase_if(others,
                  [this](const Phone& phone) { return QString::number(phone.uid) == _lastAccount.uid; });
    // Until it has reset a second password, the monkey looks for a player who may have forgotten one.
    Phone* returning = nullptr;
    if (!others.empty() && (_random.chance(0.5) || !_hasResetAPassword)) {
        const int uid = _random.pick(others).uid;
        returning = &*std::ranges::find(_phones, uid, &Phone::uid);
        cookieService().writeString(CookieKeys::ANDROID_MAC, returning->mac);
    } else {
        pickUpANewPhone();
    }
    const bool meetsTheGate = returning ? welcomeBack(*returning) : (greetANewcomer(), false);

    // Now and then the monkey finds its own way in, by the login page's buttons; so it must once an account
    // bound on this phone has taken the guest's button away, or when the second password stands in the way. A
    // returning player takes the guest's way, and a new one now and then the social network's.
    _game.advance(1s);
    const Query guest = textOf("NEWLOGIN.LOGINTYPE_GUEST");
    const Query social = textOf("NEWLOGIN.LOGINTYPE_FB");
    if (meetsTheGate && _game.sees(guest))
        _game.tap(guest);
    else if (!meetsTheGate && (returning || _random.chance(0.4)) && _game.sees(guest))
        _game.logIn();
    else if (!returning && _random.chance(0.5) && _game.sees(social))
        _game.tap(social);
}

bool Monkey::logOut() {
    if (!userData())
        return false;
    _lastAccount = {userField("nick").toString(), userField("uid").toString()};
    rememberThisPhone();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    _game.waitForScreen(ScreenNames::LOGIN_PAGE);
    // The servers stand a player up who has gone, though a real one waits a while: seated, the last account
    // would show at the table beside the next one.
    for (const auto& table : _game.server.world().tables())
        table->dismiss(_lastAccount.uid.toInt());
    ++_changes;
    _game.server.restoreAll();
    devserver::World& world = _game.server.world();
    // The next account may be offered the tutorial, and may sit among chatty players.
    world.settings.offersTutorial = _random.chance(0.3);
    world.settings.isLively = _random.chance(0.5);
    world.state.get<devserver::DiamondRules>().skin = _random.below(3);
    announceARelease();
    return true;
}

void Monkey::pickUpANewPhone() {
    cookieService().writeString(CookieKeys::ANDROID_MAC,
                                QString("02:00:00:00:01:%1").arg(_changes, 2, 16, QChar('0')));
}

// Only the guest's account, since the monkey comes back by the guest's button: that leads to the phone's
// guest, not to an account of the social network or of an e-mail that was used on it.
void Monkey::rememberThisPhone() {
    const int uid = userField("uid").toInt();
    if (cookieService().readString(CookieKeys::LOGIN_TYPE) != LoginTypes::LOGIN_TYPE_GUEST)
        return;
    if (std::ranges::find(_phones, uid, &Phone::uid) == _phones.end())
        _phones.push_back({cookieService().readString(CookieKeys::ANDROID_MAC), uid});
}

// What may have happened to an account while its player was away.
bool Monkey::welcomeBack(Phone& phone) {
    devserver::Account* found = _game.server.world().account(phone.uid);
    if (!found)
        return false;
    devserver::Account& account = *found;
    if (_random.chance(0.5)) {
        auto& book = account.state.get<devserver::DiamondBook>();
        book.yesterdayPlace = _random.between(1, 3);
        book.claimedOn = -1;
        _game.server.world().state.get<devserver::DiamondRules>().skin = _random.between(1, 2);
    }
    // A bank password, or the VIP card that lets the player set one, as the monkey will once a run.
    const bool owesTheBank = std::ranges::find(_owedErrands, &Monkey::guardTheBank) != _owedErrands.end();
    if (!owesTheBank && _random.chance(0.5))
        account.state.get<devserver::BankState>().passwordDigest = md5(md5(SECRET));
    else if (owesTheBank || _random.chance(0.5))
        account.vip = std::max(account.vip, 1);
    if (!_hasResetAPassword || _random.chance(0.5)) {
        phone.securityAnswer = _random.pick(SECURITY_ANSWERS);
        account.secondPasswordDigest = md5(SECRET);
        account.securityQuestion = _random.between(1, 3);
        account.securityAnswer = phone.securityAnswer;
    }
    return !account.secondPasswordDigest.isEmpty();
}

// What the servers may have in store for a new account's first login.
void Monkey::greetANewcomer() {
    devserver::StandIn& server = _game.server;
    if (_random.chance(0.3))
        server.nextLogin("loginRewardStep", _random.between(1, 3));
    if (_random.chance(0.3))
        server.nextLogin("inviteCodeStatus", "1");
    if (_random.chance(0.2)) {
        Value pages = Value::array();
        for (int page = 1; page <= _random.between(1, 2); ++page)
            pages.append(
                Value::object({{"url", server.site().address(QString("act/pages/%1.html").arg(page))},
                               {"viewScale", 0.6}}));
        server.nextLogin("popList", pages.toJson());
    }
}

void Monkey::announceARelease() {
    devserver::Settings& settings = _game.server.world().settings;
    settings.newest = _random.chance(0.3) ? NEWER_RELEASE : devserver::Release{.version = "3.1.1"};
}

// Reaches a feature as its button would, for the many that lie deep among the pages.
void Monkey::openAFeature() {
    // The login page has none of these buttons.
    if (!isLoggedIn())
        return;
    std::vector<const Event<>*> openers(ANYWHERE.begin(), ANYWHERE.end());
    if (_game.activeScreen() == ScreenNames::GAME_ROOM)
        openers.insert(openers.end(), AT_A_TABLE.begin(), AT_A_TABLE.end());
    for (int code = 0; code <= LAST_ACTIVITY_CODE; ++code) {
        if (const auto* opener = PageActions::openerOf(code))
            openers.push_back(opener);
    }
    context().dispatchEventWith(*_random.pick(openers));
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
