#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/games/SuperLottoRules.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/notices/ShareCard.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/LoginSuccData.h"
#include "domain/social/Invitations.h"
#include "domain/store/StoreRequest.h"
#include "features/mail/popup/MailPopUp.h"
#include "features/minigames/slot/BetChip.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "features/store/popup/StorePopUp.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/RuntimeInfo.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Owner.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/motion/MovieClip.h"
#include "platform/widgets/PopUp.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/ToggleButton.h"
#include "protocol/CommonFunction.h"
#include "tests/devserver/WireClient.h"
#include "tests/journeys/minigames/SlotDrawer.h"
#include "tests/support/TableJourney.h"
#include "ui/loading/AnswerWait.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTip.h"
#include "ui/tips/TopTipWithButton.h"

#include <QRegularExpression>

namespace cardora {

namespace {

using devserver::Link;

constexpr Duration SETTLE = 3s;
constexpr Duration LATE = 6s;
const QString STOP_NOTICE = "Máy chủ đang bảo trì";

/// The three ways in which a login ends without the player's choosing the next account.
enum class Ending { Logout, LoginElsewhere, ServerStop };

std::string endingName(Ending ending) {
    constexpr std::array NAMES{"Logout", "LoginElsewhere", "ServerStop"};
    return NAMES[size_t(ending)];
}

/// A window that a player can open, whether it lives at a table, and what a player does there beyond
/// typing into its fields.
struct Feature {
    const char* name;
    std::function<void(StageTest&)> open;
    bool atTable = false;
    std::function<void(StageTest&)> play = {};
    /// A new account's place falls with every account made before it.
    bool placesThePlayer = false;
    /// Where the window lies when it is part of the screen, not above it.
    std::optional<Query> part = {};
    /// Each account has a circle of its own, which the window lists.
    bool listsOwnFriends = false;
};

/// Taps the texts in turn, those that show.
std::function<void(StageTest&)> tapping(std::vector<QString> texts) {
    return [texts](StageTest& game) {
        for (const QString& shown : texts) {
            if (game.sees(text(shown))) {
                game.tap(text(shown));
                game.advance(1s);
            }
        }
    };
}

template <class... Payload>
std::function<void(StageTest&)> opening(const Event<Payload...>& event, Payload... payload) {
    return [&event, payload...](StageTest&) { context().dispatchEventWith(event, payload...); };
}

/// What shows now and did not before, marked +, and what showed and does not now, marked -.
QStringList changes(const QStringList& before, const QStringList& now) {
    QStringList added;
    QStringList gone;
    std::ranges::set_difference(now, before, std::back_inserter(added));
    std::ranges::set_difference(before, now, std::back_inserter(gone));
    for (QString& look : added)
        look.prepend('+');
    for (QString& look : gone)
        look.prepend('-');
    return added + gone;
}

const std::vector<Feature>& features() {
    using namespace CommandEventNames;
    using namespace UIEventNames;
    static const std::vector<Feature> all{
        {"the store", opening(OPEN_STORE_POPUP, StoreRequest{.page = StoreRequest::CHIPS_PAGE}), false,
         tapping({"Đạo cụ", "Lịch sử mua"})},
        {"the own props", opening(OPEN_STORE_POPUP, StoreRequest{.page = StoreRequest::OWNER_PROPS_PAGE})},
        {"the mailbox", opening(MESSAGE_POP_UP_OPENED)},
        {"the friends", opening(OPEN_FRIEND_POP_UP), false, {}, false, {}, true},
        {"the rankings", opening(OPEN_RANKING_POP_UP, std::optional<int>()), false,
         tapping({"Cấp độ", "Bạn bè"}), true},
        {"the profile", opening(OPEN_USER_INFO_PAGE)},
        {"the profile editor", opening(SHOW_USER_INFO_EDIT_POPUP)},
        {"the achievements", opening(OPEN_GLORY_POP_UP)},
        {"the bank", opening(SHOW_BANK_POPUP), false, tapping({"Rút chip", "5", "0"})},
        {"the gift box", opening(OPEN_GIFT_POPUP, GiftPopUpRequest{.tabId = 2})},
        {"the activity centre", opening(SHOW_ACT_NEWEST, std::optional<int>()), false,
         tapping({"Vua bài", "Giờ vàng"})},
        {"the tasks", opening(SHOW_ACT_TASK)},
        {"the wheel", opening(SHOW_ACT_WHEEL), false, tapping({"QUAY"})},
        {"the spring wheel", opening(ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP)},
        {"the scratch ticket", opening(SHOW_ACT_LOTTERY), false, tapping({"Mua vé"})},
        {"the penalty kick", opening(SHOW_PENALTY_KICK_POPUP), false, tapping({"Sút ngay"})},
        {"the dolls", opening(DOLL_COLLECT_POPUP)},
        {"the diamonds", opening(DIDMOND_WINNER_REWARD_POPUP)},
        {"the diamond ranking", opening(DIDMOND_WINNER_REWARD_RANK_POPUP)},
        {"the golden keys", opening(GOLDEN_KEY_WINNER_REWARD_POPUP)},
        {"the reward code", opening(SHOW_REWARD_CODE)},
        {"the settings", opening(OPEN_SETTING_POP_UP)},
        {"the lucky pot", opening(SHOW_SUPER_LOTTO_POPUP), true,
         [](StageTest& game) { game.tap(textOf("LOTTO.BUY_LOTTO_AUTO")); }},
        {"the table's tasks", opening(SHOW_ROOM_TASK), true},
        {"the table's invitations", opening(SHOW_INVITE_FRIENDS_DIALOG), true, {}, false, {}, true},
        {"the hand review", opening(OPEN_GAME_REVIEW_POP_UP), true},
        {"the slot machine", [](StageTest& game) { SlotDrawer(game).waitUntilIn(), SlotDrawer(game).open(); },
         true, [](StageTest& game) { game.tap(exactly(SlotDrawer(game).machine()->betButtons().back())); },
         false, ofType<SlotMachine>()},
    };
    return all;
}

class AccountChange;

/// What a feature sets going for later under one login, and what the next login would be shown or counted of
/// it if it came.
struct LaterStep {
    const char* name;
    std::function<void(AccountChange&)> setGoing;
    std::function<QString(AccountChange&)> reachedTheNext;
};

const QString OFFER_REPLY = R"({"ret":1,"info":{"discount":40,"expire":%1,"detail":{"1":40,"2":40}}})";

/// One player opens a window and is logged out in one of three ways; the next player, on another phone,
/// opens the same window and sees nothing of the first, not even while the servers keep their answers back.
class AccountChange : public TableJourney, public testing::WithParamInterface<Ending> {
protected:
    [[nodiscard]] static const std::vector<LaterStep>& laterSteps();

    struct Account {
        QString nick;
        QString uid;
    };

    [[nodiscard]] static Account current() {
        return {userField("nick").toString(), userField("uid").toString()};
    }

    void logInOnAnotherPhone() {
        cookieService().writeString(CookieKeys::ANDROID_MAC,
                                    QString("02:00:00:00:03:%1").arg(++_phones, 2, 16, QChar('0')));
        logIn();
        _device = server.journal().last("mobile.php").text("mobile_request");
        advance(SETTLE);
        context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
        advance(1s);
    }

    /// At a table for the table's windows, on the main page for the others.
    void goTo(const Feature& feature) {
        if (feature.atTable)
            sitAt();
        else
            backToTheMainPage();
    }

    void backToTheMainPage() {
        context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
        if (activeScreen() != ScreenNames::MAIN_PAGE) {
            CommonFunction::gotoScreen(ScreenNames::MAIN_PAGE);
            waitForScreen(ScreenNames::MAIN_PAGE);
        }
        advance(1s);
    }

    /// Then waits a little on the login screen, unless told otherwise.
    void endLogin(Ending ending, Duration settle = SETTLE) {
        switch (ending) {
        case Ending::Logout:
            context().dispatchEventWith(CommandEventNames::LOGOUT);
            waitForScreen(ScreenNames::LOGIN_PAGE);
            break;
        case Ending::LoginElsewhere: {
            const devserver::WireClient elsewhere(server, _device);
            const auto link = elsewhere.open(devserver::BROADCAST_PORT);
            waitForScreen(ScreenNames::LOGIN_PAGE);
            waitFor(textOf("COMMON.DOUBLE_LOGIN_ERROR").within(ofType<Dialog>()));
            tap(textOf("COMMON.CONFIRM"));
            break;
        }
        case Ending::ServerStop: {
            server.on("user/main").reply(Value::object({{"uid", -100}, {"msg", STOP_NOTICE}})).once();
            Owner asker;
            httpService().POST({{"mod", "user"}, {"act", "main"}}, {&asker, [](const QString&) {}});
            waitForScreen(ScreenNames::LOGIN_PAGE);
            waitFor(text(STOP_NOTICE));
            tap(textOf("COMMON.CONFIRM"));
            break;
        }
        }
        advance(settle);
        ASSERT_EQ(userData(), nullptr);
    }

    /// The address of a house player's photo, which any login may show.
    [[nodiscard]] QString aBotsPhoto() {
        for (const auto& [uid, account] : server.world().accounts()) {
            if (account.picture.contains("images/photos/"))
                return server.world().settings.pictureAddress(account.picture);
        }
        ADD_FAILURE() << "no house player has a photo";
        return {};
    }

    /// Whatever is visible that names the account, in the fields too, masked or not.
    [[nodiscard]] static QStringList textsNaming(const Account& account) {
        const QRegularExpression uid("\\b" + account.uid + "\\b");
        QStringList found;
        for (const auto& object : visibleObjects()) {
            const auto* input = dynamic_cast<const TextInput*>(object.get());
            const QString shown = input ? input->text() : object->shownText();
            if (shown.contains(account.nick) || shown.contains(uid))
                found << shown;
        }
        return found;
    }

    /// The pictures that show of the account's photo, which are cached under its id.
    [[nodiscard]] static QStringList picturesOf(const Account& account) {
        QStringList found;
        for (const auto& object : visibleObjects()) {
            if (object->shownPicture().startsWith(account.uid + '_'))
                found << object->shownPicture();
        }
        return found;
    }

    /// Types the player's name and id into every field that shows.
    void fillInEveryField() {
        const Account self = current();
        for (const auto& object : visibleObjects()) {
            if (const auto input = refCast<TextInput>(object); input && input->isEnabled()) {
                input->setFocus();
                type(self.nick + ' ' + self.uid);
            }
        }
    }

    /// The pictures and texts on the screen, or only those above it, the player's own name and id put in
    /// general terms.
    [[nodiscard]] QStringList looks(bool abovetheScreen = false,
                                    const std::optional<Query>& part = {}) const {
        const Account self = current();
        QStringList shown;
        for (const auto& object :
             part ? findAll(Query{"anything", [](const DisplayObject&) { return true; }}.within(*part))
                  : visibleObjects()) {
            if (abovetheScreen && !part && isOnTheScreen(*object))
                continue;
            // A glint is at another frame each time.
            if (dynamic_cast<const MovieClip*>(object.get()))
                continue;
            QString look = object->shownPicture().isEmpty() ? '"' + object->shownText() + '"'
                                                            : '[' + object->shownPicture() + ']';
            if (look != "\"\"")
                shown << look.replace(self.nick, "<nick>").replace(self.uid, "<uid>");
        }
        shown.sort();
        return shown;
    }

    [[nodiscard]] static bool isOnTheScreen(const DisplayObject& object) {
        for (const DisplayObject* ancestor = &object; ancestor; ancestor = ancestor->parent()) {
            if (dynamic_cast<const ScreenNavigator*>(ancestor))
                return true;
        }
        return false;
    }

    /// What the window shows at its opening while the servers keep their answers back.
    [[nodiscard]] QStringList openingOf(const Feature& feature) {
        goTo(feature);
        server.on("*").silence();
        feature.open(*this);
        advance(SETTLE);
        QStringList shown = looks(true, feature.part);
        server.restoreAll();
        if (feature.placesThePlayer)
            shown.replaceInStrings(QRegularExpression("\\d+"), "#");
        if (feature.listsOwnFriends)
            shown = withFriendsInGeneralTerms(shown);
        return shown;
    }

    /// The rows of the player's own friends, each with a name, a face and chips, put in general terms.
    [[nodiscard]] QStringList withFriendsInGeneralTerms(QStringList shown) {
        for (const devserver::Uid uid : server.player().friends)
            shown.replaceInStrings('"' + server.world().account(uid)->nick + '"', "\"<friend>\"");
        shown.replaceInStrings(QRegularExpression("^\"Chip: .*\"$"), "\"Chip: #\"");
        shown.replaceInStrings(QRegularExpression("^\\[(imgface_\\d+|room-default-\\w+-photo)\\]$"),
                               "[face]");
        shown.replaceInStrings(QRegularExpression("^\\[head_scale9image_frame_\\w+\\]$"), "[frame]");
        shown.sort();
        return shown;
    }

    /// Logs in on a new phone while the servers keep back every answer but the login's.
    void logInWithAnswersHeldBack() {
        server.on("mobile.php");
        server.on("*").silence();
        logInOnAnotherPhone();
    }

    /// The phones used so far; the next login is on a new one.
    int _phones = 0;

private:
    QString _device;
};

// What the last player's windows held (their lists, their names, what they typed or chose, the pop-ups that
// they left open) is gone: the next player's window opens as it does for a player who has never used it,
// also while the servers keep their answers back.
TEST_P(AccountChange, TheNextPlayersWindowsOpenAsForSomebodyNew) {
    for (const Feature& feature : features()) {
        SCOPED_TRACE(feature.name);
        // One player opens the window and leaves; the next one's opening is what every later one should see.
        logInOnAnotherPhone();
        goTo(feature);
        feature.open(*this);
        advance(SETTLE);
        endLogin(Ending::Logout);
        logInOnAnotherPhone();
        const QStringList fresh = openingOf(feature);
        endLogin(Ending::Logout);

        logInOnAnotherPhone();
        const Account first = current();
        goTo(feature);
        feature.open(*this);
        advance(SETTLE);
        if (feature.play)
            feature.play(*this);
        fillInEveryField();
        // At a table the blinds' names take the seat's.
        if (!feature.atTable) {
            ASSERT_NE(textsNaming(first), QStringList()) << "the player's name shows while they play";
        }
        endLogin(GetParam());

        logInOnAnotherPhone();
        ASSERT_NE(current().uid, first.uid);
        EXPECT_EQ(textsNaming(first), QStringList()) << "on the main page";
        const QStringList next = openingOf(feature);
        EXPECT_EQ(textsNaming(first), QStringList()) << describeScreen().toStdString();
        EXPECT_EQ(changes(fresh, next), QStringList()) << describeScreen().toStdString();
        endLogin(Ending::Logout);
    }
}

// What the main page shows before its loads come back is the same for every account: no counters, marks or
// rows are left of the last one.
TEST_P(AccountChange, TheMainPageOfTheNextLoginStartsAsTheFirstDid) {
    logInWithAnswersHeldBack();
    const QStringList fresh = looks();
    for (const Feature& feature : features()) {
        SCOPED_TRACE(feature.name);
        server.restoreAll();
        advance(PATIENCE);
        goTo(feature);
        feature.open(*this);
        advance(SETTLE);
        endLogin(GetParam());
        logInWithAnswersHeldBack();
        EXPECT_EQ(changes(fresh, looks()), QStringList());
    }
}

/// The names of the login's keys that hold something, in order.
QStringList loginKeysHeld() {
    QStringList held;
    for (const std::string_view key : model().loginKeysHeld())
        held << QString::fromUtf8(key.data(), qsizetype(key.size()));
    held.sort();
    return held;
}

// What a login wrote into the model is gone when it ends, whichever feature wrote it and whether or not that
// feature listens for the end: between the logins the model holds nothing of a player, and the next account
// holds no key that another would not hold at its start. The catalogues that the game keeps in its files,
// which every login reads at its start, are filled once before.
TEST_P(AccountChange, TheNextLoginHoldsNoKeyOfTheLastOne) {
    const auto visitEveryFeature = [this] {
        for (const Feature& feature : features()) {
            SCOPED_TRACE(feature.name);
            goTo(feature);
            feature.open(*this);
            advance(SETTLE);
            if (feature.play)
                feature.play(*this);
        }
    };
    logInOnAnotherPhone();
    visitEveryFeature();
    endLogin(Ending::Logout);
    logInWithAnswersHeldBack();
    const QStringList fresh = loginKeysHeld();
    server.restoreAll();
    advance(PATIENCE);
    visitEveryFeature();
    const QStringList played = loginKeysHeld();
    ASSERT_TRUE(played.contains("ROOM_LOGIN_SUCC_DATA") && played.contains("USER_CASH_STORE_DATA"));

    endLogin(GetParam());
    EXPECT_EQ(loginKeysHeld(), QStringList()) << "between the logins";
    logInWithAnswersHeldBack();
    QStringList carried;
    std::ranges::set_difference(loginKeysHeld(), fresh, std::back_inserter(carried));
    EXPECT_EQ(carried, QStringList()) << "held by the next login, which has been answered nothing";
}

// The login screen comes only once the login has ended, however it ended: nothing of the last player is left
// in the model when it shows, so what the screen reads and sets going as it shows is the coming login's.
TEST_P(AccountChange, TheLoginScreenShowsOnlyOnceTheLoginHasEnded) {
    logInOnAnotherPhone();
    std::optional<QStringList> heldAtTheScreen;
    Owner watching;
    FrameworkGlobal::screenNavigator()->transitionStarted.add(
        {&watching, [&] {
             if (activeScreen() == ScreenNames::LOGIN_PAGE && !heldAtTheScreen)
                 heldAtTheScreen = loginKeysHeld();
         }});
    endLogin(GetParam());
    ASSERT_TRUE(heldAtTheScreen.has_value());
    EXPECT_EQ(*heldAtTheScreen, QStringList());
}

// A refusal by the table, the lucky pot or the slot machine is news, told once as it comes: nothing of it
// stays in the model to be told again, so the login screen tells no refusal, not even one of nothing, after
// the player has been refused and has read it.
TEST_P(AccountChange, ARefusalOfTheLastLoginIsNotToldAgainAtItsEnd) {
    logInOnAnotherPhone();
    using namespace CommandEventNames;
    context().dispatchEventWith(ROOM_LOGIN_FAIL_DATA, int(LoginSuccData::ERROR_LOGIN_ROOM_FULL));
    context().dispatchEventWith(LOTTO_BUY_FAIL, int(SuperLottoRules::ERROR_CODE_NOT_IN_SEAT));
    context().dispatchEventWith(ROOM_SLOT_FAIL_DATA, userData()->money());
    EXPECT_EQ(loginKeysHeld().filter("FAIL"), QStringList()) << "a refusal is no state";
    const std::vector<Query> refusals{textOf("COMMON.ROOM_FULL"), textOf("COMMON.CONNECT_ROOM_FAIL"),
                                      textOf("LOTTO.NOT_IN_SEAT"), textOf("LOTTO.SYSTEM_ERROR"),
                                      textOf("ROOM.NOT_ENOUGH_MONEY_PLAY_SLOT")};
    ASSERT_TRUE(sees(refusals[0]));
    context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
    advance(LATE);
    for (const Query& refusal : refusals)
        ASSERT_FALSE(sees(refusal)) << "read before the end";

    endLogin(GetParam());
    for (const Query& refusal : refusals)
        EXPECT_FALSE(sees(refusal)) << describeScreen().toStdString();
}

// What a login loads and a window asks for while the answers are slow is asked for again by the next
// player, whose windows then show nothing of the answers that come after the logout.
TEST_P(AccountChange, LoadsCutOffByTheEndOfALoginAreMadeAgainForTheNext) {
    launch();
    for (const Feature& feature : features()) {
        SCOPED_TRACE(feature.name);
        server.journal().clear();
        server.on("mobile.php");
        server.on("*").delay(LATE);
        logInOnAnotherPhone();
        const Account first = current();
        goTo(feature);
        feature.open(*this);
        advance(SETTLE);
        const QStringList asked = server.journal().names();
        // The answers on their way stay late.
        server.restoreAll();
        endLogin(GetParam());
        advance(LATE);

        server.journal().clear();
        logInOnAnotherPhone();
        goTo(feature);
        feature.open(*this);
        advance(SETTLE);
        EXPECT_EQ(textsNaming(first), QStringList()) << describeScreen().toStdString();
        QStringList missing;
        for (const QString& name : asked) {
            // Pictures are anybody's, and stay cached.
            if (!name.contains('.') && !server.journal().names().contains(name) && !missing.contains(name))
                missing << name;
        }
        EXPECT_EQ(missing, QStringList()) << "asked for by the last player but not by the next";
        endLogin(Ending::Logout);
    }
}

// A player's own photo shows in the bar, on the profile and in its editor. The next player's takes its place,
// and while it is on its way, or when it does not come, nothing of the last one's shows.
TEST_P(AccountChange, TheLastPlayersPhotoShowsNowhereWhileTheNextOnesIsOnItsWay) {
    std::vector<devserver::Account*> photographed;
    for (auto& [uid, account] : server.world().accounts()) {
        if (account.picture.contains("images/photos/"))
            photographed.push_back(&account);
    }
    ASSERT_GE(photographed.size(), 2U);
    logInOnAnotherPhone();
    devserver::Account& next = *server.world().account(current().uid.toInt());
    endLogin(Ending::Logout);

    logInOnAnotherPhone();
    const Account first = current();
    endLogin(Ending::Logout);
    server.world().account(first.uid.toInt())->picture = photographed[0]->picture;
    next.picture = photographed[1]->picture;
    server.on(QString(next.picture).remove(QRegularExpression("^.*/(?=images/)"))).silence();

    --_phones;
    logInOnAnotherPhone();
    ASSERT_EQ(current().uid, first.uid);
    for (const auto& open : {opening(CommandEventNames::OPEN_USER_INFO_PAGE),
                             opening(CommandEventNames::SHOW_USER_INFO_EDIT_POPUP)}) {
        open(*this);
        advance(SETTLE);
        ASSERT_NE(picturesOf(first), QStringList())
            << "the photo shows in the bar, the profile and the editor";
    }
    endLogin(GetParam());

    _phones -= 2;
    logInOnAnotherPhone();
    ASSERT_EQ(current().uid, QString::number(next.uid));
    EXPECT_EQ(picturesOf(first), QStringList()) << "in the bar";
    for (const auto& open : {opening(CommandEventNames::OPEN_USER_INFO_PAGE),
                             opening(CommandEventNames::SHOW_USER_INFO_EDIT_POPUP)}) {
        open(*this);
        advance(SETTLE);
        EXPECT_EQ(picturesOf(first), QStringList()) << describeScreen().toStdString();
    }
}

// Of every kind that lies over a screen, one is up when the login ends: the next player finds none of them,
// and the windows made for the last login are gone for good, not kept to be shown again.
TEST_P(AccountChange, AllThatALoginShowedOverTheScreensEndsWithIt) {
    logInOnAnotherPhone();
    // The player's details, which lie over the main page, windows over them, a wait for an answer, a card, an
    // invitation's banner and a tip that is no window.
    tap(picture("main_user_image_cover"));
    advance(1s);
    for (const auto& open :
         {opening(CommandEventNames::MESSAGE_POP_UP_OPENED), opening(UIEventNames::SHOW_ACT_TASK),
          opening(UIEventNames::SHOW_BANK_POPUP),
          opening(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{.page = StoreRequest::CHIPS_PAGE})})
        open(*this);
    AnswerWait::begin("Đang chờ máy chủ");
    context().dispatchEventWith(CommandEventNames::ROOM_FACEBOOK_SHARE, ShareCard{.title = "Thắng lớn"});
    context().dispatchEventWith(UIEventNames::SHOW_FRIENDS_INVITE, {"Thu Hà", {.tid = 77}});
    context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP, TopTipRequest{.message = "Chúc may mắn!"});
    // And what a feature that forgets the end of the login would leave: a pop-up that no rule closes and a
    // picture hung on the stage, neither of which listens for anything.
    popUpManager().addPopUp(make<PopUp>(), {.modal = false});
    stage().addChild(make<Quad>(100, 100));
    advance(1s);
    ASSERT_TRUE(sees(ofType<UserDetailsPage>()));
    ASSERT_TRUE(sees(ofType<StorePopUp>()) && sees(ofType<MailPopUp>()) && sees(ofType<TopTipWithButton>()));
    const std::vector<Ref<DisplayObject>> shown = stage().children();
    std::vector<WeakRef<DisplayObject>> windows;
    for (const auto& popUp : popUpManager().popUps())
        windows.push_back(popUp);
    ASSERT_GE(windows.size(), 8U);

    endLogin(GetParam());
    // The banner of tips is one, and may come again with what the end of the login says.
    for (const auto& left : stage().children()) {
        if (left.get() != FrameworkGlobal::screenNavigator()->parent() &&
            !dynamic_cast<TopTip*>(left.get())) {
            EXPECT_EQ(std::ranges::count(shown, left), 0) << "still shown: " << typeid(*left).name();
        }
    }
    EXPECT_FALSE(sees(text("Chúc may mắn!")));
    EXPECT_FALSE(sees(ofType<UserDetailsPage>()));
    EXPECT_FALSE(AnswerWait::isWaiting());
    for (const auto& window : windows) {
        const auto left = window.lock();
        EXPECT_TRUE(!left || !left->isOnStage()) << typeid(*left).name();
    }
    // A window of the last login, made for it alone, is not the next one's.
    logInOnAnotherPhone();
    for (const auto& open :
         {opening(CommandEventNames::MESSAGE_POP_UP_OPENED),
          opening(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{.page = StoreRequest::CHIPS_PAGE})})
        open(*this);
    advance(1s);
    for (const auto& window : windows) {
        const auto left = window.lock();
        EXPECT_TRUE(!left || !left->isOnStage()) << "shown again: " << typeid(*left).name();
    }
}

// Nothing that a login asked for or set going reaches the next one: not the answers on their way when it
// ends, nor those to what is asked while it ends, nor its delayed steps and pictures, nor a late answer that
// would stop the servers and so end the next login for the last one's. A feature's delays are the login's
// without its saying so.
TEST_P(AccountChange, WhatALoginAskedForOrSetGoingEndsWithIt) {
    logInOnAnotherPhone();
    int reached = 0;
    Owner feature;
    const HttpFailureCallback failed{&feature, [&] { ++reached; }};
    const auto ask = [&](const char* act) {
        httpService().POST({{"mod", "user"}, {"act", act}}, {&feature, [&](const QString&) { ++reached; }},
                           failed, failed);
    };
    const Callback<> step{&feature, [&] { ++reached; }};
    const QString photo = aBotsPhoto();
    server.on("user/getUserProperty").delay(LATE);
    server.on("user/getpay").reply(Value::object({{"uid", -100}, {"msg", STOP_NOTICE}})).delay(LATE);
    server.on(QString(photo).remove(QRegularExpression("^.*/(?=images/)"))).delay(LATE);
    ask("getUserProperty");
    ask("getpay");
    setTimeout(LATE, step);
    delayedCall(LATE, step);
    taskExecutor().callLater(step, int(Seconds(LATE).count() * runtimeInfo().frameRate()));
    Timer once(LATE, step, 1);
    once.start();
    const Ref<Sprite> picture = remoteCacheService().cacheImage(photo);
    {
        Owner ending;
        loginEnded().add({&ending, [&] { ask("getUserProperty"); }});
        context().addEventListener(CommandEventNames::USER_LOGGED_OUT, {&ending, [&] { ask("getpay"); }});
        endLogin(GetParam());
    }
    // Nor what is asked for between two logins, without keys: it reaches no server, and no refusal of it
    // comes to the login screen.
    const int asked = server.journal().count("user/getpay");
    ask("getpay");
    advance(2 * LATE);
    EXPECT_EQ(server.journal().count("user/getpay"), asked) << "asked for without a login";
    EXPECT_EQ(reached, 0);

    logInOnAnotherPhone();
    advance(2 * LATE);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(picture->numChildren(), 0) << "the picture asked for by the last login";
    EXPECT_FALSE(once.isRunning());
    ASSERT_NE(userData(), nullptr) << "the next login was ended for the last one";
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    EXPECT_FALSE(sees(text(STOP_NOTICE)));

    // What the next login asks for and sets going reaches it.
    server.restoreAll();
    ask("getUserProperty");
    setTimeout(1s, step);
    taskExecutor().callLater(step, 1);
    remoteCacheService().cacheImage(photo, picture);
    once.setDelay(1s);
    once.start();
    advance(SETTLE);
    EXPECT_EQ(reached, 4);
    EXPECT_EQ(picture->numChildren(), 1);
}

const std::vector<LaterStep>& AccountChange::laterSteps() {
    static const std::vector<LaterStep> all{
        {"the inviter's code after the newcomer's reward",
         [](AccountChange& game) {
             game.server.nextLogin("inviteCodeStatus", "1");
             game.logInOnAnotherPhone();
             context().dispatchEventWith(UIEventNames::REGISTER_REWARD_REMOVED);
         },
         [](AccountChange& game) {
             return game.sees(ofType<NewInviteCodePopup>()) ? QString("the code's pop-up") : QString();
         }},
        // The hand is counted toward the tasks once the table has paid it, and a higher table is offered a
        // little after, to both players alike; the login ends as soon as the hand does.
        {"the end of a hand at a table",
         [](AccountChange& game) {
             const auto outgrowTheTable = [&] {
                 game.server.nextLogin("tableLimit1", 1'000'000);
                 game.server.nextLogin("tableLimit2", 900'000'000);
             };
             outgrowTheTable();
             game.logInOnAnotherPhone();
             game.sitAt();
             outgrowTheTable();
             game.callDown();
         },
         [](AccountChange& game) {
             QString reached;
             if (TaskReporter::instance().counter(TaskCounter::currentPokerCount) != 0)
                 reached += "the hand counted toward the tasks; ";
             if (game.sees(textOf("ROOM.TO_HIGH_LEVEL_TABLE")))
                 reached += "the higher table offered";
             return reached;
         }},
        {"the cash offer counting down in the store",
         [](AccountChange& game) {
             game.server.on("break/getInfo").reply(Value::parse(OFFER_REPLY.arg(100)));
             game.logInOnAnotherPhone();
             opening(CommandEventNames::OPEN_STORE_POPUP,
                     StoreRequest{.page = StoreRequest::CHIPS_PAGE})(game);
             game.waitFor(text("00:01:40"));
             // The next player's own answer, slow to come, would put the last one's right.
             game.server.on("break/getInfo").reply(Value::parse(OFFER_REPLY.arg(0))).delay(3 * LATE);
         },
         [](AccountChange& game) {
             QString reached;
             if (model().hasData(ModelKeys::USER_CASH_DISCOUNT_DATA))
                 reached += "the offer's discount; ";
             opening(CommandEventNames::OPEN_STORE_POPUP,
                     StoreRequest{.page = StoreRequest::CHIPS_PAGE})(game);
             game.advance(2s);
             game.shot(QString("login/next-store-by-%1").arg(endingName(game.GetParam()).c_str()));
             if (game.sees(text("+40%")) || game.sees(textContaining("00:01:3")))
                 reached += "the offer in the store";
             return reached;
         }},
    };
    return all;
}

// Each feature's step set going for later ends with the login without the feature's listening for it: the
// next account, logged in at once, sees and counts only its own.
TEST_P(AccountChange, NoStepThatAFeatureSetGoingReachesTheNextLogin) {
    for (const LaterStep& step : laterSteps()) {
        SCOPED_TRACE(step.name);
        step.setGoing(*this);
        endLogin(GetParam(), 0s);
        logInOnAnotherPhone();
        advance(LATE);
        EXPECT_EQ(step.reachedTheNext(*this), QString()) << describeScreen().toStdString();
        server.restoreAll();
        endLogin(Ending::Logout);
    }
}

// The main page and the table that showed one login's things are let go with it, whatever the first player
// had set going on them: the next account's are made for it, and name nothing of the first.
TEST_P(AccountChange, TheNextAccountsMainPageAndTableAreMadeForIt) {
    const auto shown = [](const QString& id) { return FrameworkGlobal::screenNavigator()->screen(id); };
    logInOnAnotherPhone();
    const Account first = current();
    const WeakRef<Screen> firstPage = shown(ScreenNames::MAIN_PAGE);
    sitAt();
    const WeakRef<Screen> firstTable = shown(ScreenNames::GAME_ROOM);
    // A hand under way, with its deal, countdowns and pots going on for later.
    advance(SETTLE);
    endLogin(GetParam(), 0s);

    logInOnAnotherPhone();
    advance(LATE);
    EXPECT_TRUE(firstPage.expired());
    EXPECT_EQ(textsNaming(first), QStringList()) << describeScreen().toStdString();
    sitAt();
    advance(LATE);
    EXPECT_TRUE(firstTable.expired());
    EXPECT_EQ(FrameworkGlobal::screenNavigator()->activeScreen(), shown(ScreenNames::GAME_ROOM));
    EXPECT_EQ(textsNaming(first), QStringList()) << describeScreen().toStdString();
    EXPECT_FALSE(textsNaming(current()).isEmpty());
}

std::string nameOf(const testing::TestParamInfo<Ending>& info) {
    return endingName(info.param);
}

INSTANTIATE_TEST_SUITE_P(By, AccountChange,
                         testing::Values(Ending::Logout, Ending::LoginElsewhere, Ending::ServerStop), nameOf);

} // namespace

} // namespace cardora
