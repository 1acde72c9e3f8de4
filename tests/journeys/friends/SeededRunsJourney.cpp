/*
 * Plays 200 random steps against a server that sometimes stays silent, refuses or answers with
 * garbage, and compares client and server after each of them. A step prepares the disturbance,
 * acts through the client, waits as long as that disturbance needs and then compares the lists it
 * may have changed; the main loop compares the money. The server's side is read from its accounts
 * or through requests of the test's own, so the client's belief is never checked against itself.
 * All chance comes from one seeded generator.
 */
#include "devserver/features/Mailbox.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/gifts/GiftVO.h"
#include "domain/mail/MessageVO.h"
#include "domain/social/FriendList.h"
#include "domain/social/FriendVO.h"
#include "features/friends/popup/FriendPopUp.h"
#include "features/friends/rows/FriendPageLeftListItemRenderer.h"
#include "features/friends/rows/FriendRemoval.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/Journey.h"
#include "tests/support/Letters.h"
#include "ui/hub/UIControl.h"
#include "ui/popups/Dialog.h"

#include <random>

namespace cardora {

namespace {

using namespace CommandEventNames;

constexpr int RUNS = 200;
// A fixed seed repeats the same steps, so a failing run can be played again. Adding, removing or
// reordering a call of roll() changes every step after it.
constexpr unsigned SEED = 20'261'229;
constexpr int GIFT_COUNT = 20;

/// Gives, deletions, purchases, sales and claims of mail in a seeded order, with silent, refusing and garbled
/// servers among them; after each, what the client believes must be what the server holds.
class SeededRuns : public Journey {
public:
    std::mt19937 dice{SEED};

    // Gives 0 up to below - 1. The argument must be at least 1, since an empty range is not
    // allowed for the distribution; callers therefore leave early when a list is empty.
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice); }

    /// The next answer of that operation: usual, or else silent, refused or garbled.
    Duration disturb(const QString& operation) {
        // Each disturbance has one chance in ten, the usual answer seven. The returned time is how
        // long the caller must wait: a silent answer ends only with the client's own timeout, the
        // others within a second.
        switch (roll(10)) {
        case 0: server.on(operation).silence().once(); return 21s;
        case 1: server.on(operation).refuse().once(); return 1s;
        case 2: server.on(operation).rubbish().once(); return 1s;
        default: return 1s;
        }
    }

    // Asks the server directly, past the client's services, but with the client's default
    // parameters. An operation such as "friend/list" becomes mod=friend&act=list.
    [[nodiscard]] Value ask(const QString& operation) {
        QString form = QString("mod=%1&act=%2").arg(operation.section('/', 0, 0), operation.section('/', 1));
        for (const auto& [key, value] : httpService().getDefaultParams())
            form += QString("&%1=%2").arg(key, value.toString());
        return Value::parse(devserver::fetch(server, userField("CGI_ROOT").toString(), form).value().body);
    }

    [[nodiscard]] std::map<int, int> serversGives() {
        std::map<int, int> gives;
        const Value rows = ask("friend/list");
        for (const Value& row : rows.items())
            gives[row["uid"].toInt()] = row["send"].toInt();
        return gives;
    }

    // Gifts in list a count only while they expire after the time in the same reply; those in b
    // and c always count. The order a, b, c is kept because the result is compared as a sequence.
    [[nodiscard]] QStringList serversGifts() {
        const Value reply = ask("user/getUserGiftNew");
        QStringList ids;
        for (const char* list : {"a", "b", "c"}) {
            for (const Value& item : reply[list].items()) {
                if (*list != 'a' || item["expire"].toNumber() > reply["time"].toNumber())
                    ids << item["id"].toString();
            }
        }
        return ids;
    }

    [[nodiscard]] static QStringList clientsGifts() {
        QStringList ids;
        const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
        // The entry may hold something other than a list of gifts, for instance an error text;
        // that counts as owning none.
        if (const auto* gifts = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr) {
            for (const auto& gift : *gifts)
                ids << gift->id;
        }
        return ids;
    }

    void give() {
        const auto friends = FriendList::loaded();
        if (friends.empty())
            return;
        context().dispatchEventWith(OPEN_FRIEND_POP_UP);
        advance(0.5s);
        const auto rows = findAll(ofType<FriendPageLeftListItemRenderer>());
        if (rows.empty())
            return UIControl::instance().removeAllPopup();
        // Picks among the first four rows at most: two rows allow index 0 or 1, ten rows allow 0
        // to 3.
        tap(exactly(rows[roll(int(std::min<size_t>(rows.size(), 4)))]));
        advance(0.3s);
        const Duration wait = disturb("friend/giveChipsNew");
        tap(named("giveChips"));
        // The question does not always come, for example when the button is disabled for a friend,
        // so it is confirmed only if it is there.
        if (sees(ofType<Dialog>()))
            confirmDialog();
        advance(wait);
        UIControl::instance().removeAllPopup();
        // Compared after failed gives as well: the client must not count a give that the server
        // did not make, for any friend and not just the chosen one.
        const auto gives = serversGives();
        for (const auto& person : FriendList::loaded()) {
            ASSERT_TRUE(gives.contains(person->uid)) << person->name.toStdString() << " " << gives.size();
            ASSERT_EQ(person->sendChipTimes, gives.at(person->uid)) << person->name.toStdString();
        }
    }

    // Stops at two friends, so that later gives still find rows to choose from.
    void deleteOne() {
        const auto friends = FriendList::loaded();
        if (friends.size() <= 2)
            return;
        const Duration wait = disturb("friend/DelPoker");
        FriendRemoval::request(friends[roll(int(friends.size()))]);
        advance(wait);
        // Sets are compared because only the membership matters here, not the order of the column.
        std::set<int> shown;
        for (const auto& person : FriendList::loaded())
            shown.insert(person->uid);
        ASSERT_EQ(shown, std::set<int>(server.player().friends.begin(), server.player().friends.end()));
    }

    // Makes the client load its gifts by opening the shop on that tab, then compares them with the
    // server's list. The 1.5 seconds must cover the load.
    void reloadOwnGifts() {
        context().dispatchEventWith(OPEN_GIFT_POPUP, {.tabId = 2});
        advance(1.5s);
        UIControl::instance().removeAllPopup();
        ASSERT_EQ(clientsGifts(), serversGifts());
    }

    void buy() {
        const Duration wait = disturb("shop/pay");
        // Draws a gift id from 1 to 20.
        context().dispatchEventWith(GIFT_BUY_FOR_SELF, 1 + roll(GIFT_COUNT));
        advance(wait);
        reloadOwnGifts();
    }

    void sell() {
        // The list is refreshed first, so the choice of an overdue gift rests on what the server
        // holds now.
        reloadOwnGifts();
        const auto owned = model().findData(ModelKeys::GIFT_LIST_OWNED);
        const auto* gifts = owned ? std::get_if<RecordList<GiftVO>>(&*owned) : nullptr;
        if (!gifts)
            return;
        for (const auto& gift : *gifts) {
            if (gift->giftType == GiftVO::OVERDUE) {
                const Duration wait = disturb("shop/sell");
                context().dispatchEventWith(SALE_OVERDUE_GIFT, {.id = gift->numericId(), .type = gift->type});
                advance(wait);
                // One sale per step. The loop is left at once because the reload replaces the list
                // it was walking through.
                return reloadOwnGifts();
            }
        }
    }

    /// Now and then mail with chips arrives; then one message's attachments are claimed.
    void claim() {
        // One time in three a letter with 1,000 to 50,000 chips arrives, in whole thousands.
        if (roll(3) == 0) {
            devserver::deliverMail(server.world(), server.player(),
                                   {.body = "3",
                                    .bodyFields = "<#days##9#>",
                                    .title = "3",
                                    .items = {{.name = "Chip", .chips = 1'000 * (1 + roll(50))}}});
            advance(1s);
        }
        const auto messages = model().getData(ModelKeys::USER_MESSAGE_LIST_ALL);
        if (messages.empty())
            return;
        const Duration wait = disturb("msg/reward");
        // The message is drawn from the whole mailbox, so it may already be claimed or carry
        // nothing; neither case may upset the balance.
        context().dispatchEventWith(MAIL_GET_ATTACHS, messages[roll(int(messages.size()))]->id);
        advance(wait);
        std::map<QString, bool> claimed;
        for (const auto& mail : devserver::mailboxOf(server.player()).mails)
            claimed[QString::number(mail.id)] = mail.isClaimed;
        for (const auto& message : model().getData(ModelKeys::USER_MESSAGE_LIST_ALL)) {
            if (!message->attachs.empty()) {
                // A message that the client shows but the server does not have makes at() throw,
                // which fails the test too.
                ASSERT_EQ(message->hasGetAttachs, claimed.at(message->id)) << message->id.toStdString();
            }
        }
    }
};

TEST_F(SeededRuns, EveryCountListAndBalanceIsTheServers) {
    constexpr int BEER = 2;
    constexpr int LUCKY_CAT = 14;
    constexpr qint64 DAY = 86'400;
    const devserver::Account& friendly = *server.world().account(*server.player().friends.begin());
    // Two overdue gifts give sell() something to sell from the start, and the letters give claim()
    // something to choose from.
    server.grant(
        {.gifts = {{.id = BEER, .expiresIn = -DAY}, {.id = LUCKY_CAT, .from = "Khoa", .expiresIn = -3 * DAY}},
         .letters = {maintenanceNotice(), roseFrom(friendly), welcomeLetter(server.player())}});
    logIn();
    advance(21s);
    // An ASSERT in a step only returns from that step, so the loop has to look for the failure
    // itself in order to stop.
    for (int run = 0; run < RUNS && !HasFatalFailure(); ++run) {
        SCOPED_TRACE(run);
        switch (roll(5)) {
        case 0: give(); break;
        case 1: deleteOne(); break;
        case 2: buy(); break;
        case 3: claim(); break;
        default: sell(); break;
        }
        advance(1s);
        ASSERT_EQ(userData()->money(), server.player().money());
    }
    // Client and server would also agree if nothing had ever been sent; this makes sure each kind
    // of request really went out more than once.
    for (const char* operation :
         {"friend/giveChipsNew", "friend/DelPoker", "shop/pay", "shop/sell", "msg/reward"})
        EXPECT_GT(server.journal().count(operation), 1) << operation;
}

} // namespace

} // namespace cardora
