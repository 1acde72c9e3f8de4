/*
 * Plays the doll collection through the real page against a development server running in the same
 * process. A test sets the player's DollBook on the server, opens the page by event and taps
 * widgets found by name. It then compares three sides: what the screen shows, which requests the
 * journal recorded and what the book holds afterwards. The book has to be filled before the page
 * opens, because the page learns of it only through a collection answer. Replies scripted with
 * `once()` replace a single answer, after which the server answers from the book again.
 */
#include "devserver/control/Journal.h"
#include "devserver/features/DollBook.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/activity/DollChoice.h"
#include "domain/social/FriendList.h"
#include "domain/social/FriendVO.h"
#include "features/dolls/DollCollectHelpPopup.h"
#include "features/dolls/DollCollectPopupPage.h"
#include "features/dolls/DollImageContainer.h"
#include "features/dolls/data/DollVO.h"
#include "features/dolls/friends/DollBlagPopup.h"
#include "features/dolls/friends/DollFriendRow.h"
#include "features/dolls/friends/DollPresentPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/widgets/Button.h"
#include "tests/journeys/login/LoginJourney.h"

#include <functional>

namespace cardora {

namespace {

// Names such as "close" and "send" occur in the pop-ups too, so lookups are narrowed to this page
// to hit the right widget.
const Query PAGE = ofType<DollCollectPopupPage>();
// Tests count this request in the journal to tell a reload from a mere redraw: the count rises by
// one for each reload.
constexpr char COLLECTION[] = "doll/id";
constexpr char EXCHANGE[] = "doll/exchange";

class Dolls : public LoginJourney {
public:
    // The login comes first because `book()` reads the state of the logged-in player.
    void SetUp() override { logIn(); }

    devserver::DollBook& book() { return server.player().state.get<devserver::DollBook>(); }

    // Changes the server's side only; an open page shows nothing of it until the collection is
    // requested again. The twelve counts are three rows of four, by zero-based position. A trade
    // count above zero for a row opens the row after it: {1, 0, 0} opens row 2 and {0, 3, 0} opens
    // row 3 alone.
    void collect(std::array<int, devserver::DollBook::DOLLS> counts, std::array<int, 3> exchanged = {}) {
        book().isCollecting = true;
        book().counts = counts;
        book().exchanged = exchanged;
    }

    // The extra second lets the opening and the server's answer finish before anything is checked.
    // Within one login a reopened page is the same object, so tests go on reading the reference
    // from their first call.
    Ref<DollCollectPopupPage> openCollection() {
        context().dispatchEventWith(UIEventNames::DOLL_COLLECT_POPUP);
        waitFor(PAGE);
        advance(1s);
        return std::dynamic_pointer_cast<DollCollectPopupPage>(find(PAGE));
    }

    /// A row that cannot be traded shows its button faded.
    [[nodiscard]] bool isRewardEnabled(int group) const {
        // Groups count from 1, unlike dolls, which count from 0. The page must be open, since the
        // found button is used without a check.
        return find(named(QString("reward-%1").arg(group)).within(PAGE))->alpha() == 1;
    }

    /// What each cell shows: 'L' lit with its button, 'u' unlit with its button, '-' neither.
    [[nodiscard]] static QString looks(const DollCollectPopupPage& page) {
        QString shown;
        for (int position = 0; position < DollCollectPopupPage::DOLLS; ++position) {
            // Light wins over the button, so a lit cell reads 'L' whatever its button does. A
            // space follows positions 3 and 7 but not 11, giving strings such as "LLLu ---- ----"
            // that can be compared row by row.
            const DollImageContainer& cell = *page.cell(position);
            shown += cell.light() ? 'L' : cell.hideButton() ? 'u' : '-';
            if (position % 4 == 3 && position < 11)
                shown += ' ';
        }
        return shown;
    }
};

} // namespace

TEST_F(Dolls, GivingToTwoMarkedFriendsSendsThemInRowOrderAndReloads) {
    // The friends have to arrive before `FriendList::loaded()` is read, and the test indexes up to
    // `friends[2]`, hence the hard assertion on the size.
    context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
    advance(2s);
    const auto friends = FriendList::loaded();
    ASSERT_GE(friends.size(), 3u) << "the stand-in's friends";
    // Two of doll 0 is exactly enough for the two friends marked below, so the gift brings the
    // count to 0.
    collect({2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    openCollection();
    tap(named("doll-button-0").within(PAGE));
    const Query give = ofType<DollPresentPopup>();
    waitFor(give);
    advance(1s);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DOLL_COLLECT_DOLL_SURPLUS_NUMBER", "2").within(give)));
    // Marked in the reverse of row order: the request must still list `friends[0]` before
    // `friends[2]`, which tells row order from tapping order.
    tap(text(friends[2]->name).within(give));
    tap(text(friends[0]->name).within(give));
    shot("dolls/give");
    // Read before sending, so that the one extra load found later can only come from the gift.
    const int loads = server.journal().count(COLLECTION);
    tap(named("send").within(give));
    advance(0.5s);
    EXPECT_EQ(server.journal().last("doll/send").text("uid_list"),
              QString("%1,%2").arg(friends[0]->uid).arg(friends[2]->uid));
    EXPECT_EQ(server.journal().last("doll/send").text("doll_id"), "0");
    EXPECT_FALSE(sees(give));
    EXPECT_EQ(server.journal().count(COLLECTION), loads + 1);
    expectTip("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_SUCCEED");
    EXPECT_EQ(book().counts[0], 0);
    for (const int marked : {0, 2}) {
        EXPECT_EQ(server.world().account(friends[marked]->uid)->state.get<devserver::DollBook>().counts[0], 1)
            << "each marked friend holds the doll given";
    }

    // The same button now opens the other pop-up: doll 0 was held before and opened the giving
    // one, but its count is 0 after the gift, so a tap asks for it instead.
    const Query ask = ofType<DollBlagPopup>();
    // Without an answer to this request, the pop-up has only the number it already had, which is
    // what the next check reads.
    server.on("doll/getTimes").silence().once();
    tap(named("doll-button-0").within(PAGE));
    waitFor(ask);
    advance(1s);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DOLL_COLLECT_BLAG_SURPLUS_TIME", 0).within(ask)))
        << "the old count until the server answers";
    // A mark surviving from the giving pop-up would show up here on `friends[0]` and `friends[2]`.
    for (const auto& person : friends)
        EXPECT_FALSE(person->flag) << "each opening starts unmarked";
    tap(named("send").within(ask));
    expectTip("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_NO_CHOICE_FRIEND");
    EXPECT_EQ(server.journal().last("doll/ask").text("uid_list"), "");
    EXPECT_TRUE(sees(ask));
    shot("dolls/ask");

    // The list is replaced while the pop-up is open, so the rows have to follow the model and not
    // just the state at opening.
    model().setData(ModelKeys::FRIEND_LIST_NEW, ListOrHint<FriendVO>(RecordList<FriendVO>{}));
    advance(0.5s);
    EXPECT_EQ(count(ofType<BlagItemRender>()), 0) << "an empty friend list empties the rows";
}

// A friend among the house's players answers an ask at once: the reloaded collection lights the doll.
TEST_F(Dolls, AnAskToAFriendOfTheHouseBringsTheDollIntoTheCollection) {
    context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
    advance(2s);
    const auto friends = FriendList::loaded();
    const auto house = std::ranges::find_if(
        friends, [&](const auto& person) { return server.world().account(person->uid)->isBot; });
    ASSERT_NE(house, friends.end());
    // Row 1 lacks only doll 3, so a single doll brought by the friend both lights the last cell
    // and enables the row's reward.
    collect({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto page = openCollection();
    EXPECT_EQ(looks(*page), "LLLu ---- ----");
    tap(named("doll-button-3").within(PAGE));
    const Query ask = ofType<DollBlagPopup>();
    waitFor(ask);
    advance(1s);
    tap(text((*house)->name).within(ask));
    tap(named("send").within(ask));
    expectTip("ACTIVITY.ACT_DOLL_COLLECT_BLAG_DOLL_SUCCEED");
    // Leaves time for the friend's doll to reach the book and for the collection to reload; the
    // page is not reopened.
    advance(1s);
    EXPECT_FALSE(sees(ask));
    EXPECT_EQ(book().counts[3], 1);
    EXPECT_EQ(looks(*page), "LLLL ---- ----") << "the full row";
    EXPECT_TRUE(isRewardEnabled(1));
    shot("dolls/asked-and-brought");
}

TEST_F(Dolls, ACollectorSeesTheOpenRowsAndLitDollsAndExchangesAFullRow) {
    // Each row covers another case: row 1 is full and open, row 2 is open through the one trade of
    // row 1 but lacks doll 4, and row 3 is full yet locked because row 2 was never traded.
    collect({1, 2, 1, 3, 0, 2, 1, 1, 2, 2, 2, 2}, {1, 0, 0});
    const auto page = openCollection();
    EXPECT_TRUE(sees(text("Sưu tầm búp bê").within(PAGE)));
    EXPECT_EQ(looks(*page), "LLLL uLLL ----");
    EXPECT_TRUE(sees(text("Gấu Trúc").within(PAGE))) << "an open row shows its names";
    EXPECT_FALSE(sees(text("Sư Tử").within(PAGE))) << "and a locked one hides them";
    EXPECT_TRUE(page->isGroupOpen(2));
    EXPECT_FALSE(page->isGroupOpen(3));
    EXPECT_TRUE(sees(named("lock-3").within(PAGE)));
    EXPECT_FALSE(sees(named("lock-2").within(PAGE)));
    EXPECT_TRUE(sees(text("3").within(PAGE))) << "a held doll's count on its star";
    EXPECT_TRUE(isRewardEnabled(1));
    EXPECT_FALSE(isRewardEnabled(2));
    EXPECT_TRUE(isRewardEnabled(3)) << "a full row shows its button enabled even while locked";
    shot("dolls/collection");

    const int loads = server.journal().count(COLLECTION);
    tap(named("reward-1").within(PAGE));
    advance(0.5s);
    EXPECT_EQ(server.journal().last(EXCHANGE).text("group"), "1");
    EXPECT_EQ(server.journal().count(COLLECTION), loads + 1) << "the counts reload after the exchange";
    expectTip("ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_SUCCEED");
    // A trade takes one doll of each kind: 1, 2, 1, 3 becomes 0, 1, 0, 2, so positions 0 and 2 go
    // dark while 1 and 3 stay lit.
    EXPECT_EQ(looks(*page), "uLuL uLLL ----") << "the traded dolls are spent";
    EXPECT_FALSE(isRewardEnabled(1));
    EXPECT_EQ(book().exchanged[0], 2);
    // Rows 1 and 2 are both incomplete by now, and their faded buttons still take taps. The
    // shortage is told without a request, so this count must not move.
    const int exchanges = server.journal().count(EXCHANGE);
    for (const auto& [group, tipId] : std::vector<std::pair<int, QString>>{
             {1, "ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY"},
             {2, "ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY"}}) {
        tap(named(QString("reward-%1").arg(group)).within(PAGE));
        expectTip(tipId);
    }
    EXPECT_EQ(server.journal().count(EXCHANGE), exchanges)
        << "a row short of dolls says why and asks nothing";

    // The server's refusal and its other answers.
    for (const auto& [answer, tipId] : std::vector<std::pair<QString, QString>>{
             {R"({"ret":0})", "ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY"},
             {R"({"ret":"0"})", "ACTIVITY.ACT_DOLL_COLLECT_EXCHANGE_DOLL_INSUFFICIENT_QUANTITY"},
             {R"({"ret":7})", "COMMON.BAD_NETWORK"},
             {R"({"ok":1})", "COMMON.BAD_NETWORK"}}) {
        SCOPED_TRACE(answer.toStdString());
        server.on(EXCHANGE).reply(Value::parse(answer)).once();
        const int before = server.journal().count(COLLECTION);
        tap(named("reward-3").within(PAGE));
        expectTip(tipId);
        EXPECT_EQ(server.journal().count(COLLECTION), before) << "no reload without a trade";
    }
    server.on(EXCHANGE).rubbish().once();
    tap(named("reward-3").within(PAGE));
    advance(1s);
    EXPECT_FALSE(sees(ofType<TopTipView>())) << "an answer that is not JSON shows nothing";
}

// Servers send counts and trades as texts too, and a later row can open while the one before stays shut.
TEST_F(Dolls, CountsAsTextsCountAndALaterRowCanOpenBeforeTheOneBefore) {
    // Row 2 holds five of each doll but stays shut, since row 1 has no trades; row 3 opens through
    // the three trades of row 2. Holding dolls never opens a row here.
    collect({1, 0, 2, 1, 5, 5, 5, 5, 0, 1, 1, 1}, {0, 3, 0});
    const auto page = openCollection();
    EXPECT_EQ(looks(*page), "LuLL ---- uLLL");
    EXPECT_TRUE(sees(named("lock-2").within(PAGE)));
    EXPECT_FALSE(sees(named("lock-3").within(PAGE)));
    // Closing first makes the next opening send a new request, which the scripted answer below
    // then meets.
    tap(named("close").within(PAGE));
    advance(1s);

    Value names = Value::array();
    Value pictures = Value::array();
    Value counts = Value::array();
    // Pictures run from "301" to "312", and even positions get "2" while odd ones get "0". With
    // trades of "1" and "0", rows 1 and 2 are open and row 3 is locked, hence "LuLu LuLu ----".
    for (int position = 0; position < DollCollectPopupPage::DOLLS; ++position) {
        names.append(QString("Búp bê %1").arg(position + 1));
        pictures.append(QString::number(301 + position));
        counts.append(QString::number(position % 2 == 0 ? 2 : 0));
    }
    const Value collection = Value::object({{"title", QString("Sưu tầm búp bê")},
                                            {"desc", Value::array().append("1M chip").append("3M chip")},
                                            {"cell", names},
                                            {"png", pictures}});
    server.on(COLLECTION)
        .reply(Value::object({{"ret", 0},
                              {"id", collection},
                              {"info", counts},
                              {"exchg_times", Value::array().append("1").append("0")}}))
        .once();
    openCollection();
    EXPECT_EQ(looks(*page), "LuLu LuLu ----");
    EXPECT_TRUE(sees(text("Búp bê 5").within(PAGE)));
    EXPECT_TRUE(sees(text("2").within(PAGE))) << "a count sent as text shows on its star";

    // A list that cannot be read ends the update there; a missing picture leaves its cell's as it was.
    const auto answer = [&](const Value& event) {
        server.on(COLLECTION)
            .reply(
                Value::object({{"ret", 0}, {"id", event}, {"info", counts}, {"exchg_times", Value::array()}}))
            .once();
        context().dispatchEventWith(CommandEventNames::ROLL_COLLECT_UPDATAE_STATUS);
        advance(1s);
    };
    // The title is taken before the reward texts are looked for, so it changes even though the
    // missing `desc` keeps the new name from being applied.
    answer(Value::object({{"title", QString("Mùa mới")}, {"cell", Value::array().append("Gấu Trắng")}}));
    EXPECT_TRUE(sees(text("Mùa mới").within(PAGE)));
    EXPECT_EQ(page->cell(0)->idName(), "Búp bê 1") << "no reward texts: the names stay";
    Value renamed = Value::array();
    Value shortOfOne = Value::array();
    // Eleven pictures count down from 312 to 302, so cell 0 visibly moves from 301 to 312. Cell 11
    // gets none and keeps 301 + 11 = 312 from the earlier answer. The empty `desc` is enough for
    // the names to be read.
    for (int position = 0; position < DollCollectPopupPage::DOLLS; ++position) {
        renamed.append(QString("Thỏ %1").arg(position + 1));
        if (position < DollCollectPopupPage::DOLLS - 1)
            shortOfOne.append(312 - position);
    }
    answer(Value::object(
        {{"title", QString("Mùa mới")}, {"desc", Value::array()}, {"cell", renamed}, {"png", shortOfOne}}));
    EXPECT_EQ(page->cell(0)->iconId(), 312);
    EXPECT_EQ(page->cell(11)->idName(), "Thỏ 12");
    EXPECT_EQ(page->cell(11)->iconId(), 312) << "the last picture of the answer before";
}

TEST_F(Dolls, ANewCollectorAsksForTheFirstRowAndTheOthersStayLocked) {
    // `collect()` is left out on purpose of this case, so `isCollecting` is not set and the three
    // trades of rows 1 and 2 open nothing.
    book().exchanged = {3, 3, 0};
    const auto page = openCollection();
    EXPECT_EQ(looks(*page), "uuuu ---- ----") << "no counts: whatever the trades say";
    // The locked rows show no names, which their lock bars would cut in half; the longest name, in a locked
    // row, keeps to its cell all the same.
    EXPECT_TRUE(sees(text("Gấu Nâu").within(PAGE)));
    EXPECT_FALSE(sees(text("Gấu Trúc").within(PAGE)));
    const Ref<DollImageContainer> penguin = page->cell(10);
    Ref<DisplayObject> longest;
    // Finds the name by its text among the cell's children. A hidden child still has bounds, so
    // its width can be checked against the cell although nothing is drawn.
    for (int child = 0; child < penguin->numChildren(); ++child) {
        if (penguin->childAt(child)->shownText().startsWith("Chim"))
            longest = penguin->childAt(child);
    }
    ASSERT_TRUE(longest);
    EXPECT_FALSE(longest->isVisible());
    const QRectF name = longest->stageBounds();
    EXPECT_GE(name.left(), penguin->stageBounds().left()) << "the longest name keeps to its cell";
    EXPECT_LE(name.right(), penguin->stageBounds().right());
    EXPECT_TRUE(sees(named("lock-2").within(PAGE)));
    EXPECT_TRUE(sees(named("lock-3").within(PAGE)));
    for (int group = 1; group <= 3; ++group)
        EXPECT_FALSE(isRewardEnabled(group));
    // The row is both locked and empty; the tip about unlocking comes before the one about missing
    // dolls.
    tap(named("reward-3").within(PAGE));
    expectTip("ACTIVITY.ACT_DOLL_COLLECT_UNLOCK_RULE_TWO");
    EXPECT_EQ(server.journal().count(EXCHANGE), 0) << "a locked row says what opens it";

    // Records the choice the page sends along, beside the pop-up that opens from the same event.
    // The assertion follows the tap directly, so the event has to be dispatched during the tap
    // itself.
    std::optional<DollChoice> asked;
    context().addEventListener(UIEventNames::DOLL_COLLECT_BLAG_POPUP,
                               {page.get(), [&](const DollChoice& choice) { asked = choice; }});
    tap(named("doll-button-2").within(PAGE));
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->dollId, 2);
    EXPECT_EQ(asked->name, "Mèo Mướp");
    EXPECT_EQ(asked->id, 303);
    waitFor(ofType<DollBlagPopup>());
    advance(1s);
    tap(named("close").within(ofType<DollBlagPopup>()));
    advance(1s);
    shot("dolls/new-collector");

    tap(named("help").within(PAGE));
    waitFor(ofType<DollCollectHelpPopup>());
    advance(1s);
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_DOLL_COLLECT_HELP_RULE_DESC2")));
    shot("dolls/help");
}

TEST_F(Dolls, AReopenedPageIsLockedUntilItsAnswerAndBadAnswersKeepIt) {
    collect({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 0});
    const auto page = openCollection();
    EXPECT_EQ(looks(*page), "LLLL LLLL LLLL");
    tap(named("close").within(PAGE));
    advance(1s);

    // With no answer the page shows its reset state: row 1 with buttons, nothing lit, rows 2 and 3
    // locked, although the book has every doll.
    server.on(COLLECTION).silence().once();
    openCollection();
    EXPECT_EQ(looks(*page), "uuuu ---- ----") << "locked again until the answer";
    EXPECT_TRUE(sees(named("lock-background-2").within(PAGE)));
    EXPECT_TRUE(sees(text("Gấu Nâu").within(PAGE))) << "the names of the last answer stay";
    tap(named("close").within(PAGE));
    advance(1s);

    // A `ret` other than 0 raises the network tip and leaves that reset state alone.
    server.on(COLLECTION).reply(Value::parse(R"({"ret":1,"id":{},"info":[]})")).once();
    openCollection();
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_EQ(looks(*page), "uuuu ---- ----");
}

// Before its first answer the first row offers its buttons; the ask pop-up then knows no picture to load.
TEST_F(Dolls, AskingBeforeTheFirstAnswerShowsNoPicture) {
    // A refused first request leaves the client without any picture number for the doll.
    server.on(COLLECTION).refuse().once();
    const auto page = openCollection();
    EXPECT_EQ(looks(*page), "uuuu ---- ----");
    tap(named("doll-button-0").within(PAGE));
    waitFor(ofType<DollBlagPopup>());
    advance(1s);
    // Requests the server does not recognise are listed here, so a picture asked for without a
    // number would turn up.
    EXPECT_TRUE(server.journal().unknown().isEmpty()) << server.journal().unknown().join(", ").toStdString();
}

// A logout and a server stop both end the login: the next account gets pages of its own, and none of the last
// one's dolls or friends.
TEST_F(Dolls, TheNextAccountSeesAFreshCollectionOfItsOwn) {
    // Pairs a way of ending the login with the name that a failure message shows.
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Ending> endings{
        {"a logout", [this] { logOut(); }},
        {"a server stop",
         [this] {
             // The notice has to be confirmed once the login page is there, or it would still be
             // up when the next login starts.
             context().dispatchEventWith(FrameworkEventTypes::SERVER_STOP, QString("Máy chủ đang bảo trì"));
             waitForLoginPage();
             tap(textOf("COMMON.CONFIRM"));
         }},
    };
    // Goes into the device identity as two digits, 08 and then 09, so each pass logs in as another
    // account.
    int phone = 8;
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // The second pass starts as the account the first pass logged in, whose friend requests
        // were refused, so its friends have to be fetched now.
        context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
        advance(2s);
        collect({4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0});
        const auto first = openCollection();
        EXPECT_EQ(looks(*first), "LLLL uuuu ----");
        tap(named("doll-button-4").within(PAGE));
        waitFor(ofType<DollBlagPopup>());
        advance(1s);
        // Keeping `first` and `firstAsk` holds the old objects alive, so a later inequality means
        // a truly new object and not a reused address.
        const auto firstAsk = find(ofType<DollBlagPopup>());
        ASSERT_GE(count(ofType<BlagItemRender>()), 3) << "the first account's friends";

        const QString firstUid = userField("uid").toString();
        ending.end();
        EXPECT_TRUE(DollVO::shared().mainTitle.isEmpty()) << "the event's texts end with the login";
        cookieService().writeString(CookieKeys::ANDROID_MAC,
                                    QString("02:00:00:00:00:%1").arg(phone++, 2, 10, QChar('0')));
        // Neither the login's nor the pop-up's request for the friends gets through.
        server.on("friend/list").refuse().times(2);
        logIn();
        ASSERT_NE(userField("uid").toString(), firstUid);

        // The first opening stays unanswered so that anything on the page beyond the reset state
        // must be left over from the previous account. The second opening gets the real answer.
        server.on(COLLECTION).silence().once();
        const auto second = openCollection();
        EXPECT_NE(second, first) << "a page of its own";
        EXPECT_EQ(looks(*second), "uuuu ---- ----");
        EXPECT_FALSE(sees(text("Gấu Nâu").within(PAGE))) << "none of the last player's dolls";
        EXPECT_FALSE(sees(text("4").within(PAGE)));
        tap(named("close").within(PAGE));
        advance(1s);

        openCollection();
        EXPECT_EQ(looks(*second), "uuuu ---- ----") << "the new account has no dolls yet";
        // `phone` was raised from 8 to 9 in the first pass, so the picture is taken once and not
        // for both endings.
        if (phone == 9)
            shot("dolls/next-account");
        tap(named("doll-button-0").within(PAGE));
        waitFor(ofType<DollBlagPopup>());
        advance(1s);
        EXPECT_NE(find(ofType<DollBlagPopup>()), firstAsk) << "an ask pop-up of its own";
        // With both friend requests refused, any row here could only come from the previous
        // account.
        EXPECT_EQ(count(ofType<BlagItemRender>()), 0) << "none of the last player's friends";
        tap(named("close").within(ofType<DollBlagPopup>()));
        advance(1s);
        tap(named("close").within(PAGE));
        advance(1s);
    }
}

} // namespace cardora
