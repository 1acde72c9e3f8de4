#include "devserver/control/Grants.h"
#include "devserver/features/ActivityProgress.h"
#include "devserver/features/BankState.h"
#include "devserver/features/DiamondState.h"
#include "devserver/features/FeedbackBox.h"
#include "devserver/features/LuckyPot.h"
#include "devserver/features/Mailbox.h"
#include "devserver/features/NewcomerBook.h"
#include "devserver/features/ProfileState.h"
#include "devserver/features/SlotLuck.h"
#include "devserver/features/SpringState.h"
#include "devserver/features/TicketState.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/features/WheelPrizes.h"
#include "devserver/features/WheelState.h"
#include "devserver/room/KnockoutTables.h"
#include "devserver/room/SlotMachine.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Gifts.h"
#include "devserver/world/Population.h"
#include "tests/devserver/WireClient.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ranges>
#include <set>
#include <tuple>

namespace cardora::devserver {

namespace {

constexpr Chips BUY_IN = 2 * MILLION;
constexpr int GIVEN = 2;
constexpr int FRIENDS_GIFT = 1;
constexpr int SIGNED_UP = 1;

struct Purse {
    static constexpr std::string_view KEPT_AS = "purse";
    int coins = 0;
};

void keep(Keeper& keeper, Purse& purse) {
    keeper("coins", purse.coins);
}

struct Coat {
    static constexpr std::string_view KEPT_AS = "coat";
    QString colour;
};

void keep(Keeper& keeper, Coat& coat) {
    keeper("colour", coat.colour);
}

struct SecondPurse {
    static constexpr std::string_view KEPT_AS = "purse";
    int coins = 0;
};

void keep(Keeper& keeper, SecondPurse& purse) {
    keeper("coins", purse.coins);
}

/// A till whose keep function leaves out its field of that number (a bool beside padding, a number, a text
/// and the last), none for 0, or passes the last over for -1.
template <int LeftOut>
struct Till {
    bool isOpen = false;
    qint64 coins = 0;
    QString owner{};
    int notes = 0;
};

template <int LeftOut>
void keep(Keeper& keeper, Till<LeftOut>& till) {
    if (LeftOut != 1)
        keeper("isOpen", till.isOpen);
    if (LeftOut != 2)
        keeper("coins", till.coins);
    if (LeftOut != 3)
        keeper("owner", till.owner);
    if (LeftOut == -1)
        keeper.passOver(till.notes);
    else if (LeftOut != 4)
        keeper("notes", till.notes);
}

class StandInKeeping : public testing::Test {
protected:
    [[nodiscard]] Settings kept() const {
        Settings settings;
        settings.worldFile = folder.filePath("world.sqlite");
        return settings;
    }

    /// The servers start again on the kept world: restarted within the program, or as a new program.
    void startAgain(std::unique_ptr<StandIn>& server, bool isSameProgram) const {
        if (isSameProgram)
            server->restart();
        else
            server = std::make_unique<StandIn>(kept());
    }

    /// What the file holds for an account, as a second program that opens it would read it.
    [[nodiscard]] Value keptAccount(Uid uid) const {
        const WorldFile file(kept().worldFile);
        return Value::parse(file.records("account").at(QString::number(uid)));
    }

    QTemporaryDir folder;
};

} // namespace

// A keep function that forgets a field of its type is refused the first time that the type is kept, where a
// restart would lose the field without a word; a field passed over on purpose and the padding pass.
TEST(FeatureStateKeeping, AKeepFunctionThatForgetsAFieldIsRefused) {
    EXPECT_NO_THROW(checkKeepsEveryField<Till<0>>());
    EXPECT_NO_THROW(checkKeepsEveryField<Till<-1>>()) << "one passed over";
    EXPECT_THROW(checkKeepsEveryField<Till<1>>(), std::logic_error) << "the bool";
    EXPECT_THROW(checkKeepsEveryField<Till<2>>(), std::logic_error) << "the number";
    EXPECT_THROW(checkKeepsEveryField<Till<3>>(), std::logic_error) << "the text";
    EXPECT_THROW(checkKeepsEveryField<Till<4>>(), std::logic_error) << "the last";
}

// A kind read back is there when first asked for, one in use is read over, one that nothing asked for is
// written back as it came, and two kinds under one name are refused rather than one lost.
TEST(FeatureStateKeeping, KindsReadBackComeWhenAskedForAndNoneIsLostUnasked) {
    FeatureState before;
    before.get<Purse>().coins = 7;
    before.get<Coat>().colour = "đỏ";
    const Value record = before.written({});

    FeatureState after;
    after.get<Purse>();
    after.read(record, {});
    EXPECT_EQ(after.get<Purse>().coins, 7) << "read over the one in use";
    EXPECT_EQ(after.written({}).toJson(), record.toJson()) << "the coat, never asked for, is kept";
    EXPECT_EQ(after.find<Coat>()->colour, "đỏ");

    after.get<SecondPurse>();
    EXPECT_THROW((void)after.written({}), std::logic_error);
}

// A player who comes back after the servers were stopped finds the account as it was: chips, experience,
// friends' gifts and the day's spin used, the props, a gift bought, the session's keys still good; a new
// phone gets an account of its own, not the old one under the same user id.
TEST_F(StandInKeeping, AnAccountOutlivesARestartWithItsStateAndItsSession) {
    auto server = std::make_unique<StandIn>(kept());
    WireClient guest(*server, "guest");
    Account& account = guest.account();
    const QString friendship = QString("touid=%1").arg(*account.friends.begin());
    ASSERT_EQ(guest.call("friend/giveChipsNew", friendship)["ret"], GIVEN);
    account.state.get<WheelState>().nextPrize = 1;
    guest.call("dazhuanpan/Play");
    // What a test sets is kept with the next unit of work.
    account.experience = 777;
    ASSERT_EQ(guest.call("shop/pay", QString("id=%1").arg(FRIENDS_GIFT))["ret"], 1);
    struct {
        Uid uid;
        Chips money;
        std::map<int, int> props;
        Keys keys;
    } before{account.uid, account.money(), account.props(), account.keys};
    const auto gifts = account.gifts().size();

    for (const bool isSameProgram : {true, false}) {
        SCOPED_TRACE(isSameProgram ? "restarted" : "a new program");
        startAgain(server, isSameProgram);
        Account& after = *server->world().account(before.uid);
        EXPECT_EQ(after.money(), before.money);
        EXPECT_EQ(after.experience, 777);
        EXPECT_EQ(after.props(), before.props);
        EXPECT_EQ(after.keys, before.keys);
        EXPECT_EQ(after.gifts().size(), gifts);
        EXPECT_EQ(WireClient(*server, "another").uid(), before.uid + 1) << "a new phone, a new account";
        const WireClient same(*server, "guest");
        EXPECT_EQ(same.uid(), before.uid);
        before.keys = same.account().keys;
        EXPECT_EQ(same.call("dazhuanpan/GetCanPlayTimes")["times"], 0) << "the day's spin is used";
    }
    // The keys of the last login are taken after a restart: the client need not log in again.
    const Keys keys = server->world().account(before.uid)->keys;
    server = std::make_unique<StandIn>(kept());
    const QString form = QString("mod=user&act=getUserFun&uid=%1&mtkey=%2&skey=%3").arg(before.uid);
    EXPECT_EQ(fetch(*server, server->site().address(Site::MAIN_CGI), form.arg(keys.mtkey, keys.skey))->status,
              HttpReply::OK);
}

// The ledger is kept with the goods that it moved: after a restart it holds every entry of the player's as
// before, and the next move is entered after them.
TEST_F(StandInKeeping, TheLedgerOutlivesARestartAndGoesOnWhereItStood) {
    auto server = std::make_unique<StandIn>(kept());
    WireClient guest(*server, "guest");
    const Uid uid = guest.uid();
    server->hold(guest.account(), {.gold = 30});
    ASSERT_EQ(guest.call("shop/pay", QString("id=%1").arg(FRIENDS_GIFT))["ret"], 1);
    const auto ledgerOf = [uid](const World& world) {
        std::vector<LedgerMove> entries;
        std::ranges::copy_if(world.ledger(), std::back_inserter(entries),
                             [uid](const LedgerMove& move) { return move.uid == uid; });
        return entries;
    };
    const auto before = ledgerOf(server->world());
    ASSERT_EQ(before.size(), 4U) << "the opening's chips, the gold, the gift and its price";

    for (const bool isSameProgram : {true, false}) {
        SCOPED_TRACE(isSameProgram ? "restarted" : "a new program");
        startAgain(server, isSameProgram);
        EXPECT_EQ(ledgerOf(server->world()), before);
    }
    const WireClient same(*server, "guest");
    ASSERT_EQ(same.call("shop/pay", QString("id=%1").arg(FRIENDS_GIFT))["ret"], 1);
    startAgain(server, false);
    EXPECT_EQ(ledgerOf(server->world()).size(), before.size() + 2) << "the second gift and its price, once";
}

// Hands at every table move chips thousands of times a minute: once the ledger has grown by a checkpoint's
// moves, the file holds their sums for each account, good and side in their place, written with the work
// that reached it, and a world started again on it, mid-hand, replays every account's goods and what
// openings brought exactly, with the house's takings as they stood.
TEST_F(StandInKeeping, AtACheckpointTheLedgerIsSummedUpAndReplaysExactlyAfterARestart) {
    constexpr std::size_t CHECKPOINT = 50;
    constexpr int MINUTES = 20;
    Settings settings = kept();
    settings.ledgerCheckpointAfter = CHECKPOINT;
    auto server = std::make_unique<StandIn>(settings);
    WireClient guest(*server, "guest");
    Table& table = server->stage(
        {.rules = {.waitsForPerson = false}, .opponents = {{.seat = 2}, {.seat = 4}, {.seat = 6}}});
    guest.enter(table.id());
    // Moves that repeat the account, good and side of an earlier one, which a sum would take the place of.
    const auto repeatedMoves = [](const World& world) {
        std::set<std::tuple<Uid, Good, int, Party, Uid>> sides;
        for (const LedgerMove& move : world.ledger())
            sides.insert({move.uid, move.good, move.kind, move.party, move.peer});
        return world.ledger().size() - sides.size();
    };
    for (int minute = 0; minute < MINUTES; ++minute) {
        server->advance(std::chrono::minutes(1));
        EXPECT_LE(repeatedMoves(server->world()), CHECKPOINT) << "minute " << minute;
        EXPECT_EQ(WorldFile(settings.worldFile).records("ledger").size(), server->world().ledger().size());
    }
    ASSERT_NE(table.croupier().hand(), nullptr) << "a hand under way";
    EXPECT_EQ(server->world().unreplayed().join("\n"), "");
    const Chips takings = server->world().takings();

    startAgain(server, false);
    EXPECT_EQ(server->world().unreplayed().join("\n"), "");
    EXPECT_EQ(server->world().takings(), takings);
}

// The house's players keep their seats across a restart with the chips that they held there, which books no
// move but for each bet of a hand under way that goes back to its seat: a start used to book some 1,300 moves
// of bots standing up and buying in again.
TEST_F(StandInKeeping, HousePlayersKeepTheirSeatsChipsAcrossARestartAndBookOnlyTheBetsCalledOff) {
    auto server = std::make_unique<StandIn>(kept());
    server->advance(std::chrono::minutes(2));
    std::map<Uid, Chips> between;
    int betsUnderWay = 0;
    for (const auto& table : server->world().tables()) {
        for (const Seat* seat : table->seats()) {
            if (table->isMatch() || !seat->account->isBot)
                continue;
            if (seat->isInHand)
                ++betsUnderWay;
            else
                between[seat->account->uid] = seat->chips;
        }
    }
    ASSERT_GT(between.size(), 20U);
    const std::size_t moves = server->world().ledger().size();

    startAgain(server, false);
    EXPECT_LE(server->world().ledger().size(), moves + betsUnderWay);
    EXPECT_EQ(server->world().unreplayed().join("\n"), "");
    for (const auto& [uid, chips] : between) {
        const Account& bot = *server->world().account(uid);
        EXPECT_EQ(server->world().table(bot.tableId)->seatOf(uid)->chips, chips) << bot.nick.toStdString();
    }
}

// A kept file whose goods its ledger does not add up to, as one changed by hand would be, is named in the log
// where it is opened, with the account and the good, and the servers go on with the goods that it holds.
TEST_F(StandInKeeping, AKeptWorldThatDoesNotReplayIsNamedAtTheStartWhichGoesOn) {
    auto server = std::make_unique<StandIn>(kept());
    const Uid uid = WireClient(*server, "guest").uid();
    server.reset();
    QJsonObject record = QJsonDocument::fromJson(keptAccount(uid).toJson().toUtf8()).object();
    record["mirrun"] = 7;
    WorldFile(kept().worldFile)
        .write({{"account", QString::number(uid), QJsonDocument(record).toJson(QJsonDocument::Compact)}});

    static QStringList warnings;
    warnings.clear();
    const auto usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    const QScopeGuard restore([usual] { qInstallMessageHandler(usual); });
    server = std::make_unique<StandIn>(kept());
    ASSERT_EQ(warnings.size(), 1) << warnings.join("\n").toStdString();
    EXPECT_TRUE(warnings.front().contains(kept().worldFile));
    EXPECT_TRUE(warnings.front().contains(QString("%1 holds 7 gold").arg(uid)))
        << warnings.front().toStdString();
    EXPECT_EQ(WireClient(*server, "guest").account().gold(), 7);
}

// A world kept by older servers opens whole: gifts and scratch tickets kept in their features' state come
// into the account's holdings, and a house player with a purse of trillions, which no player of its tier
// holds today, is brought back to what the seed draws for it, by a move of the house's in the ledger, while
// one whose purse is today's keeps it.
TEST_F(StandInKeeping, AWorldKeptInAnOlderShapeOpensWithItsGoodsAndTodaysPurses) {
    constexpr Chips OLD_PURSE = 4'700'000 * MILLION;
    Uid guestUid = 0;
    std::vector<Uid> seatedBots;
    {
        StandIn server(kept());
        const WireClient guest(server, "guest");
        guestUid = guest.uid();
        server.grant(guest.account(),
                     {.scratchTickets = 2, .gifts = {{.id = GiftId::CHOCOLATE_CAKE, .from = "Lan"}}});
        for (const auto& [uid, account] : server.world().accounts()) {
            const Table* table = server.world().table(account.tableId);
            if (account.isBot && table && !table->isMatch() && seatedBots.size() < 2)
                seatedBots.push_back(uid);
        }
    }
    ASSERT_EQ(seatedBots.size(), 2U);
    const Uid rich = seatedBots.front();
    const Uid modest = seatedBots.back();
    const Chips modestMoney = keptAccount(modest)["money"].toLong();
    {
        Value guest = keptAccount(guestUid);
        Value state = guest["state"];
        state.set("gifts", Value::object({{"gifts", guest["gifts"]}}));
        Value tickets = state["tickets"].isAbsent() ? Value::object() : state["tickets"];
        tickets.set("count", guest["scratchTickets"]);
        state.set("tickets", tickets);
        guest.remove("gifts");
        guest.remove("scratchTickets");
        guest.set("state", state);
        Value bot = keptAccount(rich);
        bot.set("money", OLD_PURSE);
        WorldFile file(kept().worldFile);
        file.write({{"account", QString::number(guestUid), guest.toJson()},
                    {"account", QString::number(rich), bot.toJson()}});
    }

    StandIn server(kept());
    const World& world = server.world();
    const Account& guest = *server.world().account(guestUid);
    EXPECT_EQ(guest.scratchTickets(), 2);
    ASSERT_EQ(guest.gifts().size(), 1U);
    EXPECT_EQ(guest.gifts().front().id, GiftId::CHOCOLATE_CAKE);
    EXPECT_EQ(guest.gifts().front().desc, "Lan");
    const Account& bot = *server.world().account(rich);
    EXPECT_LE(bot.money(), mostInHandOfABot(world, bot));
    const auto lastOf = [&](Uid uid) {
        return *std::ranges::find_if(world.ledger() | std::views::reverse,
                                     [uid](const LedgerMove& move) { return move.uid == uid; });
    };
    const LedgerMove mend = lastOf(rich);
    EXPECT_EQ(mend.good, Good::Chips);
    EXPECT_EQ(mend.party, Party::House) << "the house's own move";
    EXPECT_LT(mend.change, -OLD_PURSE / 2);
    EXPECT_EQ(server.world().account(modest)->money(), modestMoney) << "a purse of today's is kept";
}

// The two ledgers of a world kept before one ledger held every good become the first moves of the one, which
// goes on after them through any number of restarts without writing over a move.
TEST_F(StandInKeeping, AnOlderWorldsTwoLedgersBecomeTheFirstMovesOfTheOne) {
    constexpr Uid KEPT = 200'001;
    {
        WorldFile file(kept().worldFile);
        file.write(
            {{"meta", "seed", "7"},
             {"account", QString::number(KEPT), R"({"uid":200001,"nick":"An","money":1000,"mirrun":3})"},
             {"moneyMoves", "000000000000", R"({"uid":200001,"change":1000})"},
             {"goodsMoves", "000000000000", R"({"uid":200001,"good":0,"kind":0,"change":3})"}});
    }
    const auto movesOf = [](StandIn& server) {
        return std::ranges::count_if(server.world().ledger(),
                                     [](const LedgerMove& move) { return move.uid == KEPT; });
    };
    auto server = std::make_unique<StandIn>(kept());
    EXPECT_EQ(movesOf(*server), 2);
    for (int restart = 1; restart <= 3; ++restart) {
        server->grant(*server->world().account(KEPT), {.gold = 1});
        startAgain(server, restart % 2 == 0);
        EXPECT_EQ(movesOf(*server), 2 + restart) << "after restart " << restart;
    }
    const Account& account = *server->world().account(KEPT);
    EXPECT_EQ(account.gold(), 6);
    EXPECT_EQ(account.money(), 1'000);
}

// An uploaded photo is served at the address that its upload was given after the servers start again, from
// a file named by the servers beside the world's; an address that no upload was given finds nothing.
TEST_F(StandInKeeping, AnUploadedPhotoIsServedAtItsAddressAfterARestart) {
    auto server = std::make_unique<StandIn>(kept());
    const WireClient guest(*server, "guest");
    const Value upload = uploadPhoto(*server, guest, 0xFFC85A28);
    ASSERT_EQ(guest.call("user/uploadpic", "key=" + upload["key"].toString()), 1);
    const QString address = upload["url"].toString();
    const Uid uid = guest.uid();
    const auto served = [&](const QString& url) { return server->site().answer(Form({.url = url})); };

    for (const bool isSameProgram : {true, false}) {
        SCOPED_TRACE(isSameProgram ? "restarted" : "a new program");
        startAgain(server, isSameProgram);
        EXPECT_EQ(server->world().settings.pictureAddress(server->world().account(uid)->picture), address);
        const QImage photo = QImage::fromData(served(address).body, "JPEG");
        ASSERT_FALSE(photo.isNull());
        EXPECT_LE(qAbs(qRed(photo.pixel(4, 4)) - 0xC8) + qAbs(qBlue(photo.pixel(4, 4)) - 0x28), 12);
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(QString("photos/%1-1.jpg").arg(uid))));
    for (const QString& other : {QString("uploads/%1-2.jpg").arg(uid), QString("uploads/../world.sqlite")})
        EXPECT_EQ(served(server->site().address(other)).status, HttpReply::NOT_FOUND) << other.toStdString();
}

// A photo is fetched from the web server of the run that sends its address: after a restart on other ports
// a house player's photo and an uploaded one still show, and so do those whose whole address an older world
// kept.
TEST_F(StandInKeeping, PhotosAreFetchedFromTheRunningServerAfterARestartOnOtherPorts) {
    struct Case {
        const char* whose;
        Uid uid;
        bool isKeptWhole;
    };
    std::vector<Case> cases;
    {
        StandIn server(kept());
        const WireClient guest(server, "guest");
        const Value upload = uploadPhoto(server, guest);
        ASSERT_EQ(guest.call("user/uploadpic", "key=" + upload["key"].toString()), 1);
        std::vector<Uid> withPhotos;
        for (const auto& [uid, account] : server.world().accounts()) {
            if (account.isBot && account.picture.toInt() == 0)
                withPhotos.push_back(uid);
        }
        ASSERT_GE(withPhotos.size(), 2U);
        cases = {{"a house player's photo", withPhotos[0], false},
                 {"an older world's house player's photo", withPhotos[1], true},
                 {"an uploaded photo", guest.uid(), false},
                 {"an older world's uploaded photo", guest.uid(), true}};
    }
    const auto restartWith = [&](const Case& each) {
        if (each.isKeptWhole) {
            Value account = keptAccount(each.uid);
            account.set("picture", kept().address(account["picture"].toString()));
            WorldFile(kept().worldFile).write({{"account", QString::number(each.uid), account.toJson()}});
        }
        Settings elsewhere = kept();
        elsewhere.httpPort += 100;
        return std::make_unique<StandIn>(elsewhere);
    };

    for (const Case& each : cases) {
        SCOPED_TRACE(each.whose);
        const auto server = restartWith(each);
        const WireClient guest(*server, "guest");
        const QString address =
            guest.call("user/othermain", QString("puid=%1").arg(each.uid))["img"].toString();
        EXPECT_TRUE(address.startsWith(server->site().address())) << address.toStdString();
        EXPECT_FALSE(QImage::fromData(fetch(*server, address)->body).isNull());
    }
}

// What the player was paid or told stays paid: the golden week claimed, a bought spin's answer under its
// order, a lucky reward still to claim, and an account's standing as a newcomer.
TEST_F(StandInKeeping, RewardsPaidAndAnswersGivenOutliveARestart) {
    StandIn server(kept());
    WireClient guest(server, "guest");
    Account& account = guest.account();
    account.state.get<ActivityProgress>().winsAtStart = account.wins - ActivityProgress::GOLDEN_WEEK_WINS;
    account.state.get<SlotLuck>().awaited["later"] = 4'000;
    account.state.get<NewcomerBook>().isNewcomer = false;
    guest.call("act/claim", "actid=1");
    const QString bought = guest.call("dazhuanpan/moneyPlay", "order=first").toJson();
    const Chips money = account.money();

    server.restart();
    const WireClient same(server, "guest");
    Account& after = same.account();
    EXPECT_TRUE(after.state.get<ActivityProgress>().isRewarded);
    EXPECT_EQ(same.call("dazhuanpan/moneyPlay", "order=first").toJson(), bought)
        << "answered, not charged again";
    EXPECT_EQ(after.money(), money);
    EXPECT_EQ(after.state.get<SlotLuck>().awaited.count("later"), 1U);
    EXPECT_EQ(after.state.get<NewcomerBook>().isNewcomer, std::optional(false));
}

// What pays once pays once across a restart too, and a bank's password stays set.
TEST_F(StandInKeeping, OnceOnlyRewardsAndTheBanksPasswordOutliveARestart) {
    StandIn server(kept());
    WireClient guest(server, "guest");
    guest.account().state.get<BankState>().passwordDigest = "e10adc3949ba59abbe56e057f20f883e";
    server.hold(guest.account(), {.bank = 1'000});
    const QString token = guest.call("mobileBank/bankClick")["token"].toString();
    ASSERT_EQ(guest.call("mobileBank/bankCheckpsw",
                         "token=" + token + "&password=e10adc3949ba59abbe56e057f20f883e")["tag"],
              1);
    guest.call("user/reward");
    guest.call("reward/cheat");
    const Chips money = guest.account().money();

    server.restart();
    EXPECT_EQ(guest.call("mobileBank/bankGetMoney", "money=10&token=" + token)["tag"], 1)
        << "the login goes on, and so does its bank opened by the password";
    const WireClient same(server, "guest");
    same.call("user/reward");
    same.call("reward/cheat");
    EXPECT_EQ(same.account().money(), money + 10)
        << "neither the tutorial's nor the quiz's reward is paid again";
    EXPECT_EQ(same.account().state.get<BankState>().passwordDigest, "e10adc3949ba59abbe56e057f20f883e");
}

// What a request changed is in the file before its answer leaves, so a kill at any moment after the answer
// loses nothing that the player was told.
TEST_F(StandInKeeping, EachAnswerLeavesOnlyOnceWhatItChangedIsInTheFile) {
    StandIn server(kept());
    const WireClient guest(server, "guest");
    const QString friendship = QString("touid=%1").arg(*guest.account().friends.begin());
    ASSERT_EQ(guest.call("friend/giveChipsNew", friendship)["ret"], GIVEN);
    EXPECT_EQ(keptAccount(guest.uid())["money"].toLong(), guest.account().money());
}

// Each kind of state that a player or the house moved is found as it was after a restart: one row per kind,
// each moved away from what a new world holds.
TEST_F(StandInKeeping, EveryKindOfStateThatMovedIsFoundAsItWasAfterARestart) {
    StandIn server(kept());
    const WireClient guest(server, "guest");
    const Uid uid = guest.uid();
    World& world = server.world();
    const auto account = [&]() -> Account& { return *server.world().account(uid); };
    const Chips moneyBefore = account().money();
    const SngTier tier = world.state.get<TournamentBook>().tiers.front();
    ASSERT_NE(KnockoutTables::seat(world, tier.port, tier, account()), nullptr);
    // A moment of the clock is kept as the date that it stands for.
    const Duration answerIn = world.scheduler.now() + 90s;
    const qint64 answerDate = world.calendar.unixTime(answerIn);

    struct Row {
        const char* kind;
        std::function<void()> move;
        std::function<bool()> isAsMoved;
    };
    const std::vector<Row> rows{
        {"scratch tickets", [&] { grant(world, account(), {.scratchTickets = 9}); },
         [&] { return account().scratchTickets() == 9; }},
        {"diamonds", [&] { account().state.get<DiamondBook>().spent = 12; },
         [&] { return account().state.get<DiamondBook>().spent == 12; }},
        {"achievements", [&] { account().state.get<ProfileState>().gain(5, true); },
         [&] { return account().state.get<ProfileState>().achievements[5].isClaimed; }},
        {"red packs", [&] { account().state.get<SpringState>().packs = 4; },
         [&] { return account().state.get<SpringState>().packs == 4; }},
        {"golden week", [&] { account().state.get<ActivityProgress>().usedCodes.insert("SPRING"); },
         [&] { return account().state.get<ActivityProgress>().usedCodes.contains("SPRING"); }},
        {"big prizes", [&] { account().state.get<BigPrizes>().contacts = {"0912345678"}; },
         [&] { return account().state.get<BigPrizes>().contacts == QStringList{"0912345678"}; }},
        {"slot machine", [&] { account().state.get<SlotMachine>().spins = 3; },
         [&] { return account().state.get<SlotMachine>().spins == 3; }},
        {"match record", [&] { account().state.get<MatchRecord>().knockouts.finish(2, 60'000, true); },
         [&] { return account().state.get<MatchRecord>().knockouts.podiums[1] == 1; }},
        {"feedback", [&] { account().state.get<FeedbackBox>().messages.push_back({.answerDue = answerIn}); },
         [&] {
             const auto& messages = account().state.get<FeedbackBox>().messages;
             const qint64 date = server.world().calendar.unixTime(messages.front().answerDue);
             return messages.size() == 1 && std::abs(date - answerDate) <= 1;
         }},
        {"lucky pot", [&] { world.state.get<LuckyPot>().pool = 777; },
         [&] { return server.world().state.get<LuckyPot>().pool == 777; }},
        {"dashboard", [&] { postDashboardNotice(world, {.text = "7"}); },
         [&] { return guest.call("msg/dashboard").at(0)["e"] == "7"; }},
        {"sit-and-go fee", [] {},
         [&] { return account().money() == moneyBefore && account().state.get<KnockoutFee>().paid == 0; }},
    };
    for (const Row& row : rows)
        row.move();
    guest.call("user/getUserFun");

    server.restart();
    for (const Row& row : rows)
        EXPECT_TRUE(row.isAsMoved()) << row.kind;
}

// A fee paid back at a restart is pushed to nobody, since every link is down then; the link that comes back
// hears the balance as it stands, the fee among it.
TEST_F(StandInKeeping, ALinkThatComesBackAfterARestartHearsTheBalanceWithWhatWasPaidBackMeanwhile) {
    StandIn server(kept());
    const WireClient guest(server, "guest");
    const Chips before = guest.account().money();
    const SngTier tier = server.world().state.get<TournamentBook>().tiers.front();
    ASSERT_NE(KnockoutTables::seat(server.world(), tier.port, tier, guest.account()), nullptr);
    guest.call("user/getUserFun");

    server.restart();
    Wire link(server, BROADCAST_PORT);
    link.send(Packet(LINK_LOGIN).i32(guest.uid()).string(guest.account().keys.mtkey));
    PacketReader push = link.await(BroadcastCommand::FOR_ONE);
    EXPECT_EQ(push.i32(), guest.uid());
    EXPECT_EQ(push.i32(), Push::CHIP_UPDATE);
    EXPECT_EQ(Value::parse(push.string())["money"].toLong(), before);
    Account& after = *server.world().account(guest.uid());
    EXPECT_EQ(after.state.get<MatchRecord>().knockouts.entries, 0) << "a match called off is not one played";
    EXPECT_EQ(after.state.get<Deeds>().knockouts, 0) << "nor one for the day's task";
}

// A hand cut short by a restart is called off: the player's chips at the table come back to hand as they
// stood when the hand began, the bet in the pot among them.
TEST_F(StandInKeeping, AHandCutShortByARestartGivesTheSeatsChipsBackAsTheyStoodAtItsStart) {
    StandIn server(kept());
    WireClient guest(server, "guest");
    const Chips before = guest.account().money();
    Table& table = server.stage({.opponents = {{.seat = 2}}});
    Wire& room = guest.sit(table.id(), 0, BUY_IN);
    room.await(RoomMessage::TO_ACT);
    room.send(Packet(RoomRequest::BET).i8(3).i64(BUY_IN / 4));
    server.advance(100ms);
    ASSERT_LT(table.seat(0)->chips, BUY_IN) << "the bet is in the pot";

    server.restart();
    const Account& after = *server.world().account(guest.uid());
    EXPECT_EQ(after.tableId, 0);
    EXPECT_EQ(after.money(), before);
    EXPECT_EQ(server.world().balance(after), before);
}

// A run under way loses its tables at a restart, so it is called off and each entrant's fee comes back; a
// run that has not begun keeps its sign-ups.
TEST_F(StandInKeeping, ARunUnderWayIsCalledOffWithItsFeesAndOneToComeKeepsItsEntrants) {
    StandIn server(kept());
    const WireClient guest(server, "guest");
    const Chips before = guest.account().money();
    auto& book = server.world().state.get<TournamentBook>();
    const auto signUp = [&](int mid) {
        ScheduledRun& run = *book.run(mid);
        run.start = server.world().scheduler.now() + 1h;
        return guest.call(
            "match/applyNew",
            QString("mid=%1&time=%2&payType=1").arg(mid).arg(server.world().calendar.unixTime(run.start)));
    };
    ASSERT_EQ(signUp(102)["ret"], SIGNED_UP);
    ASSERT_EQ(signUp(105)["ret"], SIGNED_UP);
    const Chips fees = book.run(102)->chips + book.run(105)->chips;
    ASSERT_EQ(guest.account().money(), before - fees);
    book.run(102)->isStarted = true;
    guest.call("user/getUserFun");

    server.restart();
    auto& kept = server.world().state.get<TournamentBook>();
    EXPECT_EQ(server.world().account(guest.uid())->money(), before - kept.run(105)->chips);
    EXPECT_TRUE(kept.run(102)->entrants.empty());
    EXPECT_TRUE(kept.run(105)->entrants.contains(guest.uid()));
    EXPECT_EQ(server.world().account(guest.uid())->state.get<MatchRecord>().tournaments.entries, 0)
        << "neither the run called off nor the one to come has been played";
    EXPECT_NEAR((kept.run(105)->start - server.world().scheduler.now()) / 1s, 3599, 2) << "at its hour";
}

// A file that holds no world is refused with a sentence that names it, and left as it was.
TEST_F(StandInKeeping, AFileThatIsNoWorldIsRefusedWithASentenceNamingIt) {
    const QString path = kept().worldFile;
    QFile garbage(path);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    try {
        const StandIn server(kept());
        ADD_FAILURE() << "the file was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString(error.what()).contains(path)) << error.what();
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray(4096, 'x'));
}

} // namespace cardora::devserver
