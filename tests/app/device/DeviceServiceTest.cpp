#include "app/device/CommonAndroidNativeServiceProvider.h"
#include "domain/CookieKeys.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "framework/service/ServiceLocator.h"
#include "framework/service/native/CommonUtils.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/DeviceIdsExtension.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/PushExtension.h"
#include "platform/device/vendor/XinGeExtension.h"
#include "tests/support/ServedTest.h"

#include <QRegularExpression>

namespace cardora {
namespace {

using enum VendorExtension::Mode;

class DeviceService : public ServedTest {
protected:
    // The system name chooses the kind of service: with "Linux 4.14" the answers come through the
    // extensions, with "Windows 10" they are fixed ones. Extension modes have to be set before
    // this call when they should count from the start.
    ICommonNativeService* startOn(const QString& os = "Linux 4.14") {
        runtimeInfo().initialize({1280, 720}, os,
                                 Xml::parse("<c><PushGoogleProjectID>77</PushGoogleProjectID></c>"));
        ServiceLocator::initialize();
        ServiceLocator::registerServiceProvider<ICommonNativeService>(
            make<CommonAndroidNativeServiceProvider>());
        server.on("*").reply("{}");
        return nativeService();
    }

    // Without an mtkey the account gets uid + 1, so logIn(10) is later seen as "10/11". The user
    // data must be in the model before the push set-up runs, since the token is posted for that
    // account.
    static void logIn(int uid, int mtkey = 0) {
        model().setData(UserData::KEY,
                        make<UserData>(Value::object({{"uid", uid}, {"mtkey", mtkey ? mtkey : uid + 1}})));
        nativeService()->initPushNotification();
    }

    // Gives the posts in the order they were sent, as "uid/mtkey" pairs. A post without a token
    // shows up as "no token" and so spoils the comparison.
    QString tokenPosts(const QString& operation) {
        QStringList logins;
        for (const auto& post : server.journal().requests(operation))
            logins.append(post.text("token").isEmpty() ? "no token"
                                                       : post.text("uid") + '/' + post.text("mtkey"));
        return logins.join(' ');
    }
};

TEST_F(DeviceService, AnswersFromThePhoneAndAsksForItsMacOnce) {
    auto& phone = *startOn();
    EXPECT_EQ(phone.getDeviceId(), device().facts.id);
    EXPECT_EQ(phone.getAndroidId().size(), 16);
    EXPECT_EQ(Value::parse(phone.getSystemInfo())["width"], device().facts.screenSize.width());
    EXPECT_EQ(phone.getMacAddress(), phone.getMacAddress());
    // Two requests for the address reached the extension once, so the second was answered from
    // what the first had left.
    EXPECT_EQ(extension<DeviceUtilitiesExtension>().callsOf("getMacAddress").size(), 1);
    // No line here asks for the shortcut; the service sets it by itself, and only once.
    EXPECT_EQ(extension<DeviceUtilitiesExtension>().callsOf("setDeskShortcut").size(), 1);
}

// The guest's account goes by the MAC alone, so nothing of the machine may tell it: a phone of this machine
// draws one at random and keeps it, and a new store makes a new phone. A phone named by its id has the MAC
// made from that name, on every machine and in every store.
TEST_F(DeviceService, GivesAGuestARandomMacKeptInTheStoreUnlessThePhoneIsNamed) {
    // The facts are read again after the variable is gone and before the service starts, so the
    // phone counts as unnamed.
    qunsetenv("CARDORA_DEVICE_ID");
    device().facts = DeviceFacts::fromEnvironment();
    auto& phone = *startOn();
    const QString first = phone.getMacAddress();
    EXPECT_TRUE(first.contains(QRegularExpression("^([0-9a-f]{2}:){5}[0-9a-f]{2}$"))) << first.toStdString();
    EXPECT_EQ(phone.getMacAddress(), first);
    // The same service object is asked again, so this passes only if the address lives in the
    // store and not in a copy that the object holds.
    cookieService().clearProperty(CookieKeys::ANDROID_MAC);
    EXPECT_NE(phone.getMacAddress(), first) << "a new store, a new phone";

    qputenv("CARDORA_DEVICE_ID", "second-phone");
    device().facts = DeviceFacts::fromEnvironment();
    qunsetenv("CARDORA_DEVICE_ID");
    cookieService().clearProperty(CookieKeys::ANDROID_MAC);
    const QString named = phone.getMacAddress();
    EXPECT_EQ(named, device().facts.macAddress);
    EXPECT_EQ(named.size(), first.size());
    // Clearing the store changes nothing for a named phone, unlike for the unnamed one above.
    cookieService().clearProperty(CookieKeys::ANDROID_MAC);
    EXPECT_EQ(phone.getMacAddress(), named);
}

// A refused MAC is replaced by a made-up one that stays the same, whereas an absent extension, in
// the next case, leaves it empty.
TEST_F(DeviceService, MakesDoWithExtensionsThatHaveNoAnswer) {
    extension<DeviceUtilitiesExtension>().setMode(Refusing);
    extension<DeviceIdsExtension>().setMode(Refusing);
    auto& phone = *startOn();
    // Joining the answers lets one comparison require that each of them is empty.
    EXPECT_EQ(phone.getAndroidId() + phone.getDeviceIdNew() + phone.getDeviceId() + phone.getDeviceName(),
              "");
    // The system information is JSON text, so an empty answer is a pair of quotes and not an empty
    // string.
    EXPECT_EQ(phone.getSystemInfo(), "\"\"");
    const auto mac = phone.getMacAddress();
    EXPECT_TRUE(mac.contains(QRegularExpression("^([0-9a-f]{2}:){5}[0-9a-f]{2}$"))) << mac.toStdString();
    EXPECT_EQ(phone.getMacAddress(), mac);
}

TEST_F(DeviceService, MakesDoWithoutExtensions) {
    extension<DeviceUtilitiesExtension>().setMode(Absent);
    extension<DeviceIdsExtension>().setMode(Absent);
    extension<PushExtension>().setMode(Absent);
    auto& phone = *startOn();
    EXPECT_EQ(phone.getMacAddress() + phone.getAndroidId() + phone.getDeviceId(), "");
    EXPECT_FALSE(phone.isNetworkAvailable());
    EXPECT_FALSE(CommonUtils::instance().openSmsApp("hi"));
    logIn(10);
    advance(1s);
    // With no push extension there is no token, so the login must not cause a single request.
    EXPECT_TRUE(server.journal().names().isEmpty());
}

TEST_F(DeviceService, IsTheFixedOneOnADesktop) {
    EXPECT_EQ(startOn("Windows 10")->getOpenUDID().size(), 40);
    // The fixed address is separated by full-width colons (U+FF1A), not by the ASCII colon that
    // the phone addresses use.
    EXPECT_EQ(nativeService()->getMacAddress().count(u'\uFF1A'), 5);
}

// Both dialogs and both messages are issued before time moves, so they overlap. The later dialog
// handler replaces the earlier one, while the later message is dropped without a callback as long
// as the first is pending.
TEST_F(DeviceService, KeepsOneDialogHandlerAndOneMessagePending) {
    extension<DeviceUtilitiesExtension>().setSendsTexts(true);
    auto& phone = *startOn();
    QStringList heard;
    for (const QString name : {"first", "second"}) {
        phone.openNativeDialog(" Title ", "?", "Yes", {},
                               {this, [&, name](const QString& button) { heard += name + button; }});
        CommonUtils::instance().sendSmsDirectly(
            "8000", name, {this, [&, name](bool sent) { heard += name + (sent ? " sent" : " lost"); }});
    }
    advance(1s);
    EXPECT_EQ(heard, QStringList({"second0", "first sent"}));
    // The title has lost its surrounding spaces, and the label that was left out is passed as an
    // empty string.
    EXPECT_EQ(extension<DeviceUtilitiesExtension>().callsOf("openNativeDialog").at(0),
              Value::Array({"Title", "?", "Yes", ""}));
}

TEST_F(DeviceService, PostsThePushTokenForEachLoginNewestFirst) {
    startOn();
    logIn(10);
    logIn(20);
    // Both logins wait, because the token has not arrived yet.
    EXPECT_EQ(tokenPosts("mobile/GiveToken"), "");
    advance(1s);
    logIn(30);
    // The two waiting accounts are posted newest first, 20 before 10. Account 30 logs in when the
    // token is known and is posted at once.
    EXPECT_EQ(tokenPosts("mobile/GiveToken"), "20/21 10/11 30/31");
    // Three logins share one registration, which carries the project id from the configuration in
    // startOn.
    EXPECT_EQ(extension<PushExtension>().callsOf("registerForPush"), std::vector<Value::Array>{{"77"}});
}

TEST_F(DeviceService, PostsOnlyTheNewestKeysOfAnAccountThatLoggedInTwiceBeforeTheToken) {
    startOn();
    logIn(10);
    logIn(20);
    logIn(10, 12);
    advance(1s);
    // The second login of account 10 replaces its waiting entry and moves it to the front, so the
    // pair 10/11 is never posted.
    EXPECT_EQ(tokenPosts("mobile/GiveToken"), "10/12 20/21");
}

TEST_F(DeviceService, RetriesARefusedPushRegistrationThreeTimes) {
    extension<PushExtension>().setMode(Refusing);
    startOn();
    logIn(10);
    advance(29s);
    EXPECT_EQ(extension<PushExtension>().callsOf("registerForPush").size(), 1);
    advance(150s);
    // After 179 seconds in all there are four calls: the first attempt and three retries.
    EXPECT_EQ(extension<PushExtension>().callsOf("registerForPush").size(), 4);
    EXPECT_EQ(tokenPosts("mobile/GiveToken"), "");
}

TEST_F(DeviceService, FallsBackOnXinGe) {
    extension<PushExtension>().setMode(Absent);
    extension<XinGeExtension>().setMode(Working);
    startOn();
    logIn(10);
    advance(1s);
    logIn(20);
    device().deactivated.emit();
    device().activated.emit();
    // This path posts under another operation name than the push extension does. Coming back from
    // the background does not post the accounts again.
    EXPECT_EQ(tokenPosts("mobile/token"), "10/11 20/21");
    // One start belongs to the set-up and one to the return from the background; the single stop
    // belongs to the departure.
    EXPECT_EQ(extension<XinGeExtension>().callsOf("onStart").size(), 2);
    EXPECT_EQ(extension<XinGeExtension>().callsOf("onStop").size(), 1);
}

} // namespace
} // namespace cardora
