/*
 * Checks which requests on a bank, a photo, a profile and a friends list the servers refuse. The
 * tests read the answers and mostly the accounts as well, since a refusal must also leave the
 * state as it was. The bank test is one sequence on the server's clock, where each step relies on
 * the wrong passwords and the waits before it.
 */
#include "devserver/features/BankState.h"
#include "platform/core/Digest.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

// Values of the answer's tag, beside 1 for success and 0 for a wrong password.
constexpr int BAD_TOKEN = -2;
constexpr int WAIT = -4;

} // namespace

TEST(StandInGuards, ABanksTokenOpensOnlyWithItsOwnLoginsRightPasswordAndWrongOnesCostAGrowingWait) {
    StandIn server;
    WireClient guest(server, "guest");
    server.hold(guest.account(), {.bank = 1'000});
    // The account holds the digest in the same twice-hashed form in which the requests below send
    // the password.
    guest.account().state.get<BankState>().passwordDigest = md5(md5("két"));
    const QString token = guest.call("mobileBank/bankClick")["token"].toString();
    EXPECT_EQ(guest.call("mobileBank/bankClick")["token"], token) << "one token for the whole login";
    EXPECT_EQ(guest.call("mobileBank/bankGetMoney", "money=10&token=" + token)["tag"], BAD_TOKEN)
        << "no withdrawal before the password";

    const QString check = "token=" + token + "&password=";
    EXPECT_EQ(guest.call("mobileBank/bankCheckpsw", check + md5(md5("sai")))["tag"], 0);
    // The second wrong password in a row starts the first wait, of 5 s.
    EXPECT_EQ(guest.call("mobileBank/bankCheckpsw", check + md5(md5("sai")))["tag"], 0);
    const Value waiting = guest.call("mobileBank/bankCheckpsw", check + md5(md5("két")));
    EXPECT_EQ(waiting["tag"], WAIT) << "a right password in the wait is not even looked at";
    EXPECT_EQ(waiting["wait"], 5);
    server.advance(5s);
    // One more wrong password after the wait starts a wait of 10 s, so 9 s later 1 s is left.
    EXPECT_EQ(guest.call("mobileBank/bankCheckpsw", check + md5(md5("sai")))["tag"], 0);
    server.advance(9s);
    EXPECT_EQ(guest.call("mobileBank/bankCheckpsw", check + md5(md5("két")))["wait"], 1) << "twice as long";
    server.advance(1s);
    EXPECT_EQ(guest.call("mobileBank/bankCheckpsw", check + md5(md5("két")))["tag"], 1);
    EXPECT_EQ(guest.call("mobileBank/bankGetMoney", "money=10&token=" + token)["tag"], 1);

    WireClient again(server, "guest");
    const QString next = again.call("mobileBank/bankClick")["token"].toString();
    EXPECT_NE(next, token);
    EXPECT_EQ(again.call("mobileBank/bankGetMoney", "money=10&token=" + next)["tag"], BAD_TOKEN)
        << "a new login gives the password again";
    // Of the three withdrawals tried only the one after the right password took its 10, so 1'000
    // became 990.
    EXPECT_EQ(guest.account().bank(), 990);
}

TEST(StandInGuards, APhotoIsRegisteredOnlyByItsOwnerAndAtTheAddressThatItsUploadWasGiven) {
    StandIn server;
    const WireClient owner(server, "owner");
    const WireClient other(server, "other");
    const Value upload = uploadPhoto(server, owner);
    const QString key = upload["key"].toString();
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(other.call("user/uploadpic", "key=" + key + "&url=" + upload["url"].toString()), 0);
    // The request succeeds, but the address it names is not used: the picture stays at the one
    // that the upload was given.
    EXPECT_EQ(owner.call("user/uploadpic", "key=" + key + "&url=http%3A%2F%2Felsewhere.example%2Fx.png"), 1);
    EXPECT_EQ(server.world().settings.pictureAddress(owner.account().picture), upload["url"].toString());
    // The nick sent here decodes to a single space, which counts as empty.
    other.call("user/modifyInfo", "pic=http%3A%2F%2Felsewhere.example%2Fx.png&nick=%20");
    EXPECT_NE(other.account().picture, "http://elsewhere.example/x.png");
    EXPECT_FALSE(other.account().nick.trimmed().isEmpty()) << "an empty name is kept out";
    // A plain number is taken as a picture, where the foreign address above was not.
    other.call("user/modifyInfo", "pic=12");
    EXPECT_EQ(other.account().picture, "12");
}

} // namespace cardora::devserver

namespace cardora::devserver {

TEST(StandInGuards, AFriendRequestAddsToTheCallersFriendsAloneAndNeverTheCallerItself) {
    StandIn server;
    const WireClient caller(server, "caller");
    const WireClient other(server, "other");
    EXPECT_EQ(caller.call("friend/setPoker", QString("fuid=%1").arg(other.uid())), 1);
    EXPECT_TRUE(caller.account().friends.contains(other.uid()));
    EXPECT_FALSE(other.account().friends.contains(caller.uid())) << "the other's list stays the other's";
    // A caller who names its own uid gets 0, where adding the other player gave 1.
    EXPECT_EQ(caller.call("friend/setPoker", QString("fuid=%1").arg(caller.uid())), 0);
}

} // namespace cardora::devserver
