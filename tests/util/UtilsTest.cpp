/*
 * Covers the small helpers in util: number and clock texts, levels, versions, confirmation
 * dialogs, table limits, dealers, proxies, photo addresses and the word filter. The fixture loads
 * the Vietnamese texts, and tests that need a user put one into the shared model with logIn.
 * Dialogs are caught as OPEN_DIALOG events and answered by calling their callback, so no window is
 * involved. Some tests swap the texts or the runtime information midway, which makes the order of
 * their checks matter.
 */
#include "util/Utils.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/crypto/RC4.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/Label.h"
#include "tests/support/SteppedTest.h"
#include "util/DealerUtil.h"
#include "util/ExpUtil.h"
#include "util/Formatter.h"
#include "util/ProxyList.h"
#include "util/Questions.h"
#include "util/TableLimit.h"
#include "util/Version.h"

namespace cardora {
namespace {

class UtilsTest : public SteppedTest {
public:
    UtilsTest() { Localization::initalize({}, "vn_VN_selka"); }

    // Replaces the whole user data, so fields from an earlier call are gone.
    static void logIn(Value::Object fields) {
        model().setData(UserData::KEY, make<UserData>(Value::object(std::move(fields))));
    }
};

TEST_F(UtilsTest, FormatsAmounts) {
    // The unit is chosen before rounding, so 999999 becomes 1000K and not 1M, while 12350 rounds
    // up to 12.4K. The amount ending in 993 is 2^53 + 1, which a double cannot hold, so its exact
    // digits show that whole numbers do not pass through one. NaN and an empty value count as 0.
    const std::tuple<Value, QString, QString> cases[] = {
        {9999, "9999", "9,999"},
        {10000, "10K", "10,000"},
        {12350, "12.4K", "12,350"},
        {999999, "1000K", "999,999"},
        {"1234567", "1.2M", "1,234,567"},
        {-123, "-123", "-123"},
        {-12345, "-12.3K", "-12,345"},
        {1'500'000'000'000, "1.5T", "1,500,000,000,000"},
        {9'007'199'254'740'993, "9007.2T", "9,007,199,254,740,993"},
        {1000 / 3.0, "333", "333"},
        {std::nan(""), "0", "0"},
        {Value(), "0", "0"},
    };
    for (const auto& [amount, abbreviated, split] : cases) {
        EXPECT_EQ(Formatter::formatBigNumber(amount), abbreviated);
        EXPECT_EQ(Formatter::formatNumberWithSplit(Amount::of(amount)), split);
    }
}

TEST_F(UtilsTest, FormatsClockTexts) {
    using namespace Formatter;
    // The largest unit of each text does not wrap: 3725 seconds are 62:05 in minutes and 1:02 in
    // hours. Negative times show as zero.
    const std::pair<int, QString> cases[] = {{65, "01:05 0:01 00:01:05"},
                                             {3725, "62:05 1:02 01:02:05"},
                                             {360'000, "6000:00 100:00 100:00:00"},
                                             {-61, "00:00 0:00 00:00:00"}};
    for (const auto& [seconds, texts] : cases)
        EXPECT_EQ(secondTo0M0S(seconds) + ' ' + secondTo0H0M(seconds) + ' ' + secondTo0H0M0S(seconds), texts);
}

TEST_F(UtilsTest, ShortensOnlyATextThatDoesNotFit) {
    const QString name = "Nguyễn Hoàng Phương Thảo";
    Label label;
    const double fullWidth = Formatter::spliceSingleLineLongString(name, 1000, label);
    EXPECT_EQ(label.text(), name);
    // The two dots count towards the width, so the shortened text still fits.
    EXPECT_LE(Formatter::spliceSingleLineLongString(name, fullWidth / 2, label), fullWidth / 2);
    EXPECT_TRUE(label.text().startsWith("Nguyễn") && label.text().endsWith(".."));
    // The dots remain even when there is no room for them.
    Formatter::spliceSingleLineLongString(name, 0, label);
    EXPECT_EQ(label.text(), "..");
}

TEST_F(UtilsTest, TurnsExperienceIntoLevels) {
    const ExpUtil levels(
        Xml::parse("<x><a><b>A</b><c>0</c></a><a><b>B</b><c>100</c></a><a><b>C</b><c>300</c></a></x>"));
    // Progress is measured within the level: 150 lies 50 past B's 100, out of the 200 up to C,
    // which makes 25 percent. The top level has no next one and shows 100 percent with "0/0", and
    // a negative experience counts as 0.
    const std::tuple<int, QString, int, QString> cases[] = {
        {-5, "A", 0, "0/100"}, {99, "A", 99, "99/100"}, {150, "B", 25, "50/200"}, {300, "C", 100, "0/0"}};
    for (const auto& [experience, title, percent, label] : cases) {
        EXPECT_EQ(levels.getTitleByExp(experience), title);
        EXPECT_EQ(levels.getLevelProgressPercent(experience), percent);
        EXPECT_EQ(levels.getLevelProgressLabel(experience), label);
    }
    // Without a table the level is 1, not 0.
    EXPECT_EQ(ExpUtil(Xml()).getLevelByExp(50), 1);
    EXPECT_EQ(ExpUtil::instance().getLevelByExp(25), 2);
    EXPECT_EQ(ExpUtil::levelText("7"), "Cấp 7");
    EXPECT_EQ(ExpUtil::levelText({}), "Cấp 0");
}

TEST_F(UtilsTest, TurnsVersionsIntoNumbersThatWeighEachPartAHundredTimesTheNext) {
    // With three parts, 3.1.1 gives 3 * 10000 + 1 * 100 + 1 = 30101. With two, 3.2 gives only 302,
    // so numbers compare well only between versions with equally many parts. Letters after a
    // part's digits are dropped, but a part that does not start with a digit makes the whole
    // number 0.
    const std::pair<QString, int> cases[] = {
        {"3.1.1", 30101},  {"3.1.10", 30110}, {"3.2", 302}, {"10.0.0", 100000},
        {"3.1.1b", 30101}, {"3.x.1", 0},      {"", 0},      {"3..1", 0},
    };
    for (const auto& [version, number] : cases)
        EXPECT_EQ(getVersionNumber(version), number) << version.toStdString();
}

TEST_F(UtilsTest, AQuestionActsOnlyOnConfirmAndOnlyWhileItsOwnerLives) {
    std::vector<DialogRequest> dialogs;
    context().addEventListener(UIEventNames::OPEN_DIALOG,
                               {this, [&](const DialogRequest& request) { dialogs.push_back(request); }});
    int actions = 0;
    auto owner = std::make_unique<Owner>();
    askToConfirm("LOGIN.USER_LOGOUT_CONFIRM_MESSAGE", {owner.get(), [&] { ++actions; }},
                 "LOGIN.USER_LOGOUT_CONFIRM_TITLE");
    askToConfirm({.message = "?", .confirm = "Mua"}, {this, [&] { ++actions; }});
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].title, Localization::getText("LOGIN.USER_LOGOUT_CONFIRM_TITLE"));
    EXPECT_EQ(dialogs[0].confirm, Localization::getText("COMMON.CONFIRM"));
    EXPECT_EQ(dialogs[0].cancel, Localization::getText("COMMON.CANCEL"));
    // Labels given are kept, and one left out stays out.
    EXPECT_EQ(dialogs[1].confirm, "Mua");
    EXPECT_TRUE(dialogs[1].cancel.isEmpty());

    dialogs[0].callback(DialogCallback::CANCEL);
    dialogs[0].callback(DialogCallback::CLOSE);
    EXPECT_EQ(actions, 0);
    dialogs[0].callback(DialogCallback::CONFIRM);
    EXPECT_EQ(actions, 1);
    // The stored request outlives the owner, so its callback has to notice that the owner is gone
    // and do nothing.
    owner.reset();
    dialogs[0].callback(DialogCallback::CONFIRM);
    dialogs[1].callback(DialogCallback::CONFIRM);
    // One action from the first dialog before its owner went, and one from the second, whose owner
    // is the test itself.
    EXPECT_EQ(actions, 2);
}

TEST_F(UtilsTest, LimitsTablesByWealthAndOffersAQuickSeat) {
    std::vector<DialogRequest> dialogs;
    int quickSeats = 0;
    context().addEventListener(UIEventNames::OPEN_DIALOG,
                               {this, [&](const DialogRequest& request) { dialogs.push_back(request); }});
    TableLimit::setPlayNow({this, [&] { ++quickSeats; }});
    // No limits are known before the login, so the seat is granted.
    EXPECT_TRUE(TableLimit::checkSitDown(4));

    logIn({{"totalMoney", 50'000}, {"CANCEL_MONEY", "50000"}, {"TABLE_MONEY_LIMIT", 2'000'000}});
    // Exactly 50,000 still passes; the one added below puts the user over the limit.
    EXPECT_TRUE(TableLimit::checkAccess(1));
    userData()->add("totalMoney", 1);
    EXPECT_TRUE(TableLimit::checkSitDown(1) && TableLimit::checkAccess(1, 3));
    EXPECT_TRUE(TableLimit::checkAccess(2) && TableLimit::checkAccess(4));
    // With the last argument false the refusal is silent, which the empty dialog list confirms.
    EXPECT_FALSE(TableLimit::checkAccess(1, 1, false));
    EXPECT_TRUE(dialogs.empty());

    EXPECT_FALSE(TableLimit::checkAccess(1));
    EXPECT_FALSE(TableLimit::checkSitDown(4));
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[0].message, Localization::getText("COMMON.TOO_RICH", "50K"));
    EXPECT_EQ(dialogs[1].message, Localization::getText("COMMON.TOO_POOR", "2M"));
    // Closing the dialog brings no quick seat, so the single one counted comes from the
    // confirmation.
    dialogs[0].callback(DialogCallback::CLOSE);
    dialogs[1].callback(DialogCallback::CONFIRM);
    EXPECT_EQ(quickSeats, 1);
}

TEST_F(UtilsTest, MapsDealersToTheEditionsPictures) {
    EXPECT_EQ(DealerUtil::getImageId(1), 6);
    EXPECT_EQ(DealerUtil::getImageId(17), 0);
    // A dealer that the map does not list keeps its own number.
    EXPECT_EQ(DealerUtil::getImageId(4), 4);
    EXPECT_EQ(DealerUtil::getRoomDealerY(23), -96);
    EXPECT_EQ(DealerUtil::getRoomDealerY(17), -98);
    EXPECT_EQ(DealerUtil::deafaultId(), 6);
    logIn({{"defaultHeguan", "11"}});
    EXPECT_EQ(DealerUtil::deafaultId(), 11);
}

TEST_F(UtilsTest, OneMalformedPairVoidsTheDealerMap) {
    LocalizationResource texts;
    // The second entry has no colon. The first is well formed, yet it is dropped too, so dealer 1
    // keeps its number.
    texts.textPool["COMMON.DEALER_ID_MAP"] = {"1:6,17"};
    Localization::use("xx", texts);
    EXPECT_EQ(DealerUtil::getImageId(1), 1);
}

TEST_F(UtilsTest, DeciphersTheProxiesAndRotatesPastMalformedTokens) {
    logIn({{"uid", 42}, {"today", "20250314"}});
    const auto token = [](const QString& ip, const QString& port) {
        // The address is enciphered under the user's today followed by the uid, and the port under
        // the address, so a reader has to recover the address first. This is also why the login
        // comes before any decryption.
        const auto parts = Value::array({"filler", RC4::encrypt(port, ip), RC4::encrypt(ip, "2025031442")});
        return RC4::encrypt(parts.toJson(), "mtkey");
    };
    ProxyList proxies;
    // Changing the proxy while the list is still empty has to do no harm.
    proxies.proxyChange();
    proxies.proxyDecrypt("mtkey", token("10.0.0.1", "7001"),
                         {"zz", token("10.0.0.9", "70000"), token("10.0.0.2", "7002")});
    // "zz" is no token and 70000 exceeds the highest port, 65535, so two proxies remain and the
    // third step is back at the first.
    for (const QString expected : {"10.0.0.1:7001", "10.0.0.2:7002", "10.0.0.1:7001"}) {
        EXPECT_EQ(proxies.proxyIp() + ':' + QString::number(proxies.proxyPort()), expected);
        proxies.proxyChange();
    }
}

TEST_F(UtilsTest, EnlargesOnlyAPhotoAddressThatEndsInASmallSize) {
    const QString sized = "http://a/5012/picture?width=100&height=100";
    EXPECT_EQ(Utils::processPhotoUrl("http://a/b/30"), "http://a/b/100");
    EXPECT_EQ(Utils::processPhotoUrl("http://a/50/b.png"), "http://a/50/b.png");
    // From here on the international location applies, where even an address ending in a small
    // size stays as it is.
    runtimeInfo().initialize({1280, 720}, {}, Xml::parse("<c><location>LOGIN_INTERNATIONAL</location></c>"));
    EXPECT_EQ(Utils::processPhotoUrl("http://a/b/50"), "http://a/b/50");
    EXPECT_EQ(Utils::processPhotoUrl(sized), sized);
}

TEST_F(UtilsTest, MasksListedWordsAndSkipsUselessPatterns) {
    LocalizationResource words;
    // The lone bracket is no valid expression and must not keep the last pattern from working.
    // That one ignores case, accepts several spaces and, through its word boundary, spares a
    // longer word.
    words.arrayPool["ROOM.DIRTY_WORD"] = {{"("}, {""}, {R"(\bđồ\s+ngốc\b)"}};
    Localization::use("xx", words);
    EXPECT_EQ(Utils::dirtyWordFilter("ĐỒ  NGỐC (đồ ngốc), đồ ngốcx"), "*** (***), đồ ngốcx");
}

} // namespace
} // namespace cardora
