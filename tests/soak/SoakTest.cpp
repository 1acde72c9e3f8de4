#include "devserver/room/Table.h"
#include "devserver/world/World.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "features/activity/ranking/ActivityRankingItemRender.h"
#include "features/chat/ChatRecordItemRender.h"
#include "features/diamond/ranking/DiamondRankRow.h"
#include "features/lobby/ranking/UserRankingRender.h"
#include "features/login/gate/GatePopUp.h"
#include "features/minigames/lotto/LottoRewardItemRender.h"
#include "features/ranking/rows/NewRankingItemRenderer.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tournaments/detail/TournamentUserItemRender.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/Clock.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/GatewayExtension.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Renderer.h"
#include "platform/widgets/PopUp.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/soak/Monkey.h"
#include "tests/support/Journey.h"

#include <QFile>
#include <QPainter>
#include <set>
#include <typeindex>

namespace cardora {
namespace {

constexpr int FRAMES_BETWEEN_PAINTS = 25;
/// Without CARDORA_SOAK_MINUTES, as CI runs it: long enough for the quicker errands of a run.
constexpr int GAME_MINUTES = 15;
constexpr int STEPS_TO_A_TABLE = 30;

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

/// The screens and the kinds of pop-up that a run has shown, however briefly. CARDORA_SOAK_REACH names a file
/// for them, which `scripts/soak` compares with the pop-ups that the game has.
class Reach {
public:
    void note(const QString& screen) {
        _screens.insert(screen);
        for (const auto& popUp : popUpManager().popUps()) {
            const std::type_info& kind = typeid(*popUp);
            if (!_popUps.contains(kind))
                _popUps.emplace(kind, readableName(kind));
        }
    }

    void report() const {
        std::cout << "Reached " << _screens.size() << " screens and " << _popUps.size()
                  << " kinds of pop-up\n";
        const QString path = qEnvironmentVariable("CARDORA_SOAK_REACH");
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text))
            return;
        for (const QString& screen : _screens)
            file.write(("screen " + screen + '\n').toUtf8());
        std::set<QString> names;
        for (const auto& [kind, name] : _popUps)
            names.insert(name);
        for (const QString& name : names)
            file.write(("popup " + name + '\n').toUtf8());
    }

private:
    std::set<QString> _screens;
    std::map<std::type_index, QString> _popUps;
};

/// `scripts/soak` runs this for longer and with more seeds.
class Soak : public Journey {
protected:
    /// The monkey's phone sends text messages and has the payment gateway, whose phone page it reaches.
    void SetUp() override {
        extension<DeviceUtilitiesExtension>().setSendsTexts(true);
        extension<GatewayExtension>().setMode(VendorExtension::Mode::Working);
        Journey::SetUp();
    }

    /// Finds the way from anywhere to a fresh table by taps alone, now that the servers behave.
    void findTheWayToATable(Monkey& monkey) {
        server.restoreAll();
        server.world().settings.offersTutorial = false;
        advance(30s);
        for (int step = 0; step < STEPS_TO_A_TABLE && !hasArrived(); ++step) {
            takeAStep(monkey);
            advance(8s);
        }
        EXPECT_TRUE(hasArrived()) << "the player is stuck";
    }

    void runFrame() override {
        Journey::runFrame();
        reach.note(activeScreen());
        if (++_frameCount % FRAMES_BETWEEN_PAINTS == 0)
            paint();
    }

    Reach reach;

private:
    [[nodiscard]] bool hasArrived() const {
        return _askedToPlay && activeScreen() == ScreenNames::GAME_ROOM &&
               model().getData(ModelKeys::USER_LOGINED_ROOM) && server.isConnected(devserver::Link::Room);
    }

    void takeAStep(Monkey& monkey) {
        // The owner of a guarded login knows its second password; the gate's other pages lead back to it.
        if (monkey.passesTheGate())
            return;
        if (tapIfShown(named("close").within(ofType<GatePopUp>())))
            return;
        // A match's result stays over whatever screen the player has gone to, until its own button closes it.
        if (tapIfShown(textOf("ROOM.KNOCKOUT_RESULT_RETURN").within(ofType<NewKnockoutResult>())))
            return;
        // The newcomer's reward keeps the back key and has no cross: a new guest leaves it by taking it.
        if (tapIfShown(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(ofType<NewRegisterRewardPopUp>())))
            return;
        const bool isAtATable = activeScreen() == ScreenNames::GAME_ROOM;
        // A confirm that leaves its pop-up in place, as the bank password's with an empty field, is not
        // tapped twice: the pop-up is left by the back key or its cross.
        const auto top = popUpManager().topModal();
        const bool confirmedItBefore = top && top->popUp == _confirmed.lock();
        if (isAtATable && !confirmedItBefore && tapIfShown(textOf("COMMON.CONFIRM"))) {
            _confirmed = top ? top->popUp : nullptr;
            return;
        }
        if (isAtATable && tapIfShown(textOf("ROOM.RETURN_HALL")))
            return;
        // A tip in the banner stands in nobody's way. A pop-up that keeps the back key to itself has a cross.
        if (const auto modal = popUpManager().topModal()) {
            pressBack();
            advance(1s);
            if (const auto still = popUpManager().topModal(); still && still->popUp == modal->popUp)
                tapIfShown(named("close").within(exactly(modal->popUp)));
        } else if (activeScreen() == ScreenNames::LOGIN_PAGE)
            tapIfShown(textOf("NEWLOGIN.LOGINTYPE_GUEST")) || tapIfShown(textOf("NEWLOGIN.LOGINTYPE_FB"));
        else if (activeScreen() == ScreenNames::MAIN_PAGE)
            _askedToPlay = tapIfShown(picture("main_playnow_btn_icon"));
        else
            pressBack();
    }

    /// Taps the first match that a finger reaches there: a button beneath a pop-up is seen by no player.
    bool tapIfShown(const Query& query) {
        for (const auto& object : findAll(query)) {
            const QPointF at = centerOf(exactly(object));
            if (const DisplayObject* reached = stage().hitTest(at);
                reached && (isWithin(*reached, *object) || isWithin(*object, *reached))) {
                tapAt(at);
                return true;
            }
        }
        return false;
    }

    /// A button takes the touches of its pictures, so what a tap reaches may hold the match or lie in it.
    static bool isWithin(const DisplayObject& inner, const DisplayObject& outer) {
        for (const DisplayObject* shown = &inner; shown; shown = shown->parent()) {
            if (shown == &outer)
                return true;
        }
        return false;
    }

    void paint() {
        QPainter painter(&_screen);
        for (const QRect& rect : _renderer.prepareFrame())
            _renderer.paint(painter, rect);
    }

    Renderer _renderer;
    QImage _screen{1280, 720, QImage::Format_RGB32};
    int _frameCount = 0;
    bool _askedToPlay = false;
    /// The pop-up whose confirm the last step at a table tapped.
    WeakRef<PopUp> _confirmed;
};

/// The account that was logged in before the one now, however its login ended: by the monkey's changing
/// accounts, or by a tap on a logout button, a login elsewhere or a stop of the servers.
class LastAccount {
public:
    void follow() {
        const Monkey::Account now{userField("nick").toString(), userField("uid").toString()};
        if (now.uid == _current.uid)
            return;
        if (!_current.uid.isEmpty())
            _last = _current;
        _current = now;
    }

    [[nodiscard]] const Monkey::Account& account() const { return _last; }

private:
    Monkey::Account _current;
    Monkey::Account _last;
};

/// A guest's name carries a number of its own; a name without one may be a stock name that the stand-in's
/// made-up rivals bear as well.
bool isOwnName(const QString& nick) {
    return std::ranges::any_of(nick, [](QChar c) { return c.isDigit(); });
}

/// The rows of lists that everybody reads alike: the lucky pot's winners, a run's standings at the hall and
/// at its table, the rankings of the main page, the rankings' window and the activities, and what others said
/// at a table. The player who logged out may stand in them by right.
bool isInAPublicList(const DisplayObject& object) {
    for (const DisplayObject* shown = &object; shown; shown = shown->parent()) {
        if (dynamic_cast<const LottoRewardItemRender*>(shown) ||
            dynamic_cast<const TournamentUserItemRender*>(shown) ||
            dynamic_cast<const TournamentRankingItemRender*>(shown) ||
            dynamic_cast<const NewRankingItemRenderer*>(shown) ||
            dynamic_cast<const UserRankingRender*>(shown) ||
            dynamic_cast<const ActivityRankingItemRender*>(shown) ||
            dynamic_cast<const DiamondRankRow*>(shown) || dynamic_cast<const ChatRecordItemRender*>(shown))
            return true;
    }
    return false;
}

/// A seat at the table shown that the servers still give the player who logged out, as they keep the seat of
/// a player whose link was lost until the player's turns have run out: everybody at the table sees it.
bool isASeatTheServersGive(const DisplayObject& object, devserver::World& world,
                           const Monkey::Account& account) {
    const DisplayObject* seat = &object;
    while (seat && !dynamic_cast<const UserSeat*>(seat))
        seat = seat->parent();
    const devserver::Account* self = world.account(userField("uid").toInt());
    devserver::Table* table = seat && self ? world.table(self->lastTableId) : nullptr;
    return table && table->seatOf(account.uid.toInt());
}

/// Nothing on the screen names the player who logged out, but for what is everybody's.
void expectNothingOf(const Monkey::Account& account, devserver::World& world) {
    if (account.uid.isEmpty() || userField("uid").toString() == account.uid)
        return;
    for (const auto& object : visibleObjects()) {
        if (isInAPublicList(*object) || isASeatTheServersGive(*object, world, account))
            continue;
        const QString shown = object->shownText();
        if ((isOwnName(account.nick) && shown.contains(account.nick)) || shown.contains(account.uid)) {
            ADD_FAILURE() << "the last account shows in \"" << shown.toStdString() << "\" on "
                          << describeScreen().toStdString();
            return;
        }
    }
}

TEST_F(Soak, AMonkeyBreaksNothingAndCanGetBackToATable) {
    const int seed = setting("CARDORA_SOAK_SEED", 1);
    const auto end = std::chrono::minutes(setting("CARDORA_SOAK_MINUTES", GAME_MINUTES));
    // Printed at once, since a crash would take any later report with it.
    std::cout << "Seed " << seed << std::endl;

    launch();
    Monkey monkey(*this, seed);
    LastAccount last;
    std::map<QString, int> actionsByScreen;
    while (Clock::now() < end && !HasFailure()) {
        ++actionsByScreen[activeScreen()];
        monkey.act();
        last.follow();
        expectNothingOf(last.account(), server.world());
    }
    ASSERT_FALSE(HasFailure()) << "with seed " << seed << " after " << Seconds(Clock::now()).count() << " s";
    for (const auto& [screen, actions] : actionsByScreen)
        std::cout << actions << " actions on " << screen.toStdString() << '\n';
    std::cout << "Changed accounts " << monkey.accountsChanged() << " times\n";
    reach.report();

    SCOPED_TRACE("with seed " + std::to_string(seed));
    findTheWayToATable(monkey);
}

} // namespace
} // namespace cardora
