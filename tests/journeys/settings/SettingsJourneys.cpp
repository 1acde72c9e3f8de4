/*
 * Runs the settings pop-up against a test server and checks the defaults, the stored values,
 * vibration, logout, the update row and the clearing of the cache. The fixture opens the pop-up by
 * event, scrolls a row into view and finds its switch by position, while the results are read from
 * the cookie service, the device or the file system. Order matters throughout: server answers are
 * prepared before the login that fetches them, and listeners are added before the action that they
 * record. Tests about restarts do their first part within earlierRun and then start again on what
 * it stored.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "features/settings/SettingPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/RuntimeInfo.h"
#include "framework/entry/PlatformEntryBase.h"
#include "framework/entry/PluginCallbacks.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/VibrationExtension.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleSwitch.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/update/PromptUpdate.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cardora {

namespace {

const Query POP_UP = ofType<SettingPopUp>();

/// The stored settings that merely opening must not write.
const QStringList SETTING_KEYS{CookieKeys::VOLUMN,       CookieKeys::VOICE_SWITCH,
                               CookieKeys::SHOCK_SWITCH, CookieKeys::AUTO_SIT_DOWN,
                               CookieKeys::AUTO_BUY_IN,  CookieKeys::TABLE_SHARING_SWITCH};

/// Keeps a file of application storage from being deleted while it lives, whoever runs the test: the file
/// system's immutable flag holds even for root, and a folder closed to writing holds for everyone else.
class UndeletableFile {
public:
    // Tries the immutable flag first and closes the folder only when that fails. Root is left out
    // of the second way, because folder permissions do not bind it. The file must exist already,
    // or the flag cannot be set.
    explicit UndeletableFile(const QString& path)
        : _fullPath(Files::applicationStorageDirectory() + '/' + path), _folder(QFileInfo(_fullPath).path()),
          _isImmutable(setImmutable(true)),
          _isClosed(!_isImmutable && ::geteuid() != 0 &&
                    QFile::setPermissions(_folder, QFile::ReadOwner | QFile::ExeOwner)) {}

    // Undoes just the way that took hold; otherwise the file or its folder would stay locked after
    // the test.
    ~UndeletableFile() {
        if (_isImmutable)
            setImmutable(false);
        if (_isClosed)
            QFile::setPermissions(_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A copy would lift the lock at its own end, while the first object still claims to hold it.
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    // False when neither way worked. The constructor reports nothing itself, so a test has to ask
    // before relying on the lock.
    [[nodiscard]] bool holds() const { return _isImmutable || _isClosed; }

private:
    // Returns whether the flag was really changed; a missing file, a file system without such
    // flags or a lack of privilege gives false.
    bool setImmutable(bool isImmutable) const {
        const int file = ::open(QFile::encodeName(_fullPath).constData(), O_RDONLY);
        if (file < 0)
            return false;
        int flags = 0;
        bool isDone = ::ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
        if (isDone) {
            // Changes one bit of the flags just read, since the call that follows writes the whole
            // set and would drop the others.
            flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            isDone = ::ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(file);
        return isDone;
    }

    // The members are initialized in this order, and each needs those before it: the folder comes
    // from the path, setImmutable reads the path, and closing the folder depends on the flag's
    // result.
    QString _fullPath;
    QString _folder;
    bool _isImmutable;
    bool _isClosed;
};

class Settings : public Journey {
protected:
    void open() {
        context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP);
        waitFor(POP_UP);
        advance(500ms);
    }

    /// Turns the wheel over the rows until the row of that text shows.
    void reveal(const QString& textId) {
        // Goes back to the top first, so that a row above the present position is found too.
        const auto rows = refCast<ScrollContainer>(find(ofType<ScrollContainer>().within(POP_UP)));
        rows->scrollTo({});
        advance(300ms);
        const auto isWithin = [&] {
            // The text is looked up for its bounds only once it is seen, and it must lie wholly
            // within the rows, not just peep in.
            return sees(textOf(textId)) && rows->stageBounds().contains(find(textOf(textId))->stageBounds());
        };
        // Twenty steps bound the search. A text that never shows ends the loop without a failure
        // here, and the caller's next check has to notice it.
        for (int steps = 0; steps < 20 && !isWithin(); ++steps) {
            rows->scrollSteps(1);
            advance(300ms);
        }
    }

    void close() {
        pressBack();
        waitForNo(POP_UP);
    }

    /// The switch in the row of that text.
    [[nodiscard]] Ref<ToggleSwitch> switchOf(const QString& textId) const {
        // Pairs text and switch by the height of their centres. For a text centred at 300, a
        // switch at 301 belongs to the row and one at 302 does not.
        const double row = find(textOf(textId))->stageBounds().center().y();
        for (const auto& object : findAll(ofType<ToggleSwitch>().within(POP_UP))) {
            if (std::abs(object->stageBounds().center().y() - row) < 2)
                return refCast<ToggleSwitch>(object);
        }
        ADD_FAILURE() << "no switch beside " << textId.toStdString();
        return nullptr;
    }

    /// A guest of another phone.
    void logInAsAnotherGuest() {
        // Stored before the login, so that the login is made with this address and yields another
        // user.
        cookieService().writeString(CookieKeys::ANDROID_MAC, "02:1a:7f:3c:55:e0");
        logIn();
    }

    [[nodiscard]] bool isOn(const QString& textId) const { return switchOf(textId)->isSelected(); }

    // One entry for each call, holding that call's arguments.
    [[nodiscard]] static auto vibrations() { return extension<VibrationExtension>().callsOf("vibrate"); }

    // True only while both files written by fillCaches are there.
    [[nodiscard]] static bool isCached() {
        return Files::exists("imgcache/4f1d2c") && Files::exists("xmlcache/9ab3e0");
    }

    static void fillCaches() {
        Files::write("imgcache/4f1d2c", "picture");
        Files::write("xmlcache/9ab3e0", "<list/>");
    }

    // The user's id ends the key, so id 42 gives a key ending in 42 and each account keeps its own
    // switch. Needs a logged-in user.
    [[nodiscard]] QString summaryKey() const {
        return CookieKeys::MATCK_COUNT_DIALOG_ON_OFF + QString::number(userData()->uid());
    }

    /// The top tips from now on, in `tips`.
    void recordTips() {
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips.push_back(tip.message); }});
    }

    // Opens the pop-up itself. A test that checks the tips has to call recordTips before this, or
    // the message is missed.
    void clearCache() {
        open();
        reveal("SETTING.CLEAR_CACHE");
        tap(textOf("SETTING.CLEAR_CACHE"));
        advance(500ms);
    }

    std::vector<QString> tips;
};

class SettingsAtEachScreen : public Settings, public testing::WithParamInterface<QSize> {
protected:
    // The size is set while the fixture is built, ahead of the test body and so of the login that
    // it makes.
    SettingsAtEachScreen() { device().facts.screenSize = GetParam(); }
};

} // namespace

TEST_P(SettingsAtEachScreen, ShowTheDefaultsAndStoreNothingByOpening) {
    // Set before the login, with accented letters and some length, so that the bounds below are
    // tried with a real name.
    server.player().nick = "Trần Thị Ngọc Hân";
    logIn();
    open();
    EXPECT_EQ(find<Slider>()->value(), 100);
    EXPECT_TRUE(isOn("SETTING.VOICE"));
    EXPECT_FALSE(isOn("SETTING.SHOCK"));
    EXPECT_TRUE(sees(text("Trần Thị Ngọc Hân")));
    const QRectF frame = find(POP_UP)->stageBounds();
    EXPECT_TRUE(QRectF(QPointF(), QSizeF(GetParam())).contains(frame));
    for (const auto& label : findAll(ofType<Label>().within(POP_UP)))
        EXPECT_TRUE(frame.contains(label->stageBounds())) << label->shownText().toStdString();
    shot(QString("settings/%1x%2-defaults").arg(GetParam().width()).arg(GetParam().height()));

    reveal("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU");
    EXPECT_TRUE(isOn("SETTING.AUTO_SIT_DOWN") && isOn("SETTING.AUTO_BUY_IN") &&
                isOn("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU"));
    reveal("SETTING.CHECK_UPDATE");
    EXPECT_TRUE(sees(textOf("SETTING.CHECK_UPDATE_CURRENT_VISION", runtimeInfo().getConfigText("version"))));
    shot(QString("settings/%1x%2-scrolled").arg(GetParam().width()).arg(GetParam().height()));
    // Closing comes before the look at the store, so a write made on closing would be caught as
    // well.
    close();
    advance(500ms);
    EXPECT_FALSE(sees(textOf("LOGIN.USER_LOGOUT_CONFIRM_MESSAGE"))) << "the back key only closes it";
    // The summary switch has a key of its own for this user, so it is added to the fixed ones.
    for (const QString& key : SETTING_KEYS + QStringList{summaryKey()})
        EXPECT_FALSE(cookieService().isPropertyExists(key)) << key.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SettingsAtEachScreen, testing::Values(QSize(1280, 720), QSize(1024, 768)),
    [](const testing::TestParamInfo<QSize>& size) {
        // Names the cases 1280x720 and 1024x768; the test library takes only letters, digits and
        // underscores in such a name.
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

TEST_F(Settings, VibrationOnShakesOnceAndAChangeElsewhereShowsSilentlyAtTheNextOpening) {
    logIn();
    open();
    tap(exactly(switchOf("SETTING.SHOCK")));
    // Exactly one call, with the single argument 500.
    EXPECT_EQ(vibrations(), std::vector<Value::Array>{{500.0}});
    shot("settings/vibration-on");
    EXPECT_TRUE(cookieService().readBoolean(CookieKeys::SHOCK_SWITCH));
    tap(exactly(switchOf("SETTING.SHOCK")));
    // Still one call, so switching off adds none.
    EXPECT_EQ(vibrations().size(), 1);
    close();

    // Written straight to the store while the pop-up is closed, so that the next opening has to
    // read the values afresh.
    cookieService().writeBoolean(CookieKeys::SHOCK_SWITCH, true);
    cookieService().writeInteger(CookieKeys::VOLUMN, 30);
    cookieService().writeBoolean(CookieKeys::AUTO_BUY_IN, false);
    std::vector<QString> heard;
    // Added before the opening, so that a change event sent while the switches take their stored
    // values would be heard.
    context().addEventListener(CommandEventNames::SYSTEM_SHOCK_SWITCH_CHANGE,
                               {this, [&heard] { heard.push_back("shock"); }});
    open();
    EXPECT_TRUE(isOn("SETTING.SHOCK"));
    reveal("SETTING.AUTO_BUY_IN");
    EXPECT_FALSE(isOn("SETTING.AUTO_BUY_IN"));
    EXPECT_EQ(find<Slider>()->value(), 30);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(vibrations().size(), 1);
}

TEST_F(Settings, TheVolumeAndTheSitDownSwitchSurviveARestart) {
    earlierRun([this] {
        logIn();
        open();
        // Where the thumb's centre stands at 30.
        const auto slider = find<Slider>();
        const QRectF track = slider->stageBounds();
        const double thumb = find(picture("toggle_thumb_up").within(exactly(slider)))->stageBounds().width();
        // The thumb's centre runs from half a thumb inside the left end to half a thumb inside the
        // right. For a track from 100 that is 440 wide and a thumb of 40, the value 30 stands at
        // 100 + 20 + 400 * 0.3 = 240.
        tapAt({track.left() + thumb / 2 + (track.width() - thumb) * 0.3, track.center().y()});
        reveal("SETTING.AUTO_SIT_DOWN");
        tap(exactly(switchOf("SETTING.AUTO_SIT_DOWN")));
    });
    logIn();
    // The store is checked before the pop-up opens, which shows that the values came from the
    // earlier run.
    EXPECT_EQ(cookieService().readInteger(CookieKeys::VOLUMN), 30);
    // The fallback is true, so only a stored false passes; a missing key would fail.
    EXPECT_FALSE(cookieService().readBoolean(CookieKeys::AUTO_SIT_DOWN, true));
    open();
    EXPECT_EQ(find<Slider>()->value(), 30);
    reveal("SETTING.AUTO_SIT_DOWN");
    EXPECT_FALSE(isOn("SETTING.AUTO_SIT_DOWN"));
}

TEST_F(Settings, ASecondAccountSeesItsOwnNameAndSummarySwitch) {
    server.player().nick = "Người thứ nhất";
    logIn();
    open();
    reveal("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU");
    tap(exactly(switchOf("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU")));
    // Read with the first user's id, and so before the logout.
    EXPECT_FALSE(cookieService().readBoolean(summaryKey(), true));
    close();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);

    logInAsAnotherGuest();
    open();
    EXPECT_TRUE(sees(text(userData()->nick())));
    EXPECT_FALSE(sees(text("Người thứ nhất")));
    shot("settings/second-account");
    reveal("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU");
    // The first account's choice was off, so a switch shared between accounts would show here as
    // off.
    EXPECT_TRUE(isOn("SETTING.SET_PAGE_TITLE_PLAY_GAME_MEMU"));
}

TEST_F(Settings, RatingOpensThePageAndUpdateComparesTheVersions) {
    logIn();
    open();
    reveal("SETTING.APPSTORE_GRADE");
    tap(textOf("SETTING.APPSTORE_GRADE"));
    // The whole list is compared, so a second page opened by the same tap would fail too.
    EXPECT_EQ(device().openedUrls(), QStringList{userField("commentUrl").toString()});
    reveal("SETTING.CHECK_UPDATE");
    tap(textOf("SETTING.CHECK_UPDATE"));
    waitFor(textOf("COMMON.UPDATE_LASTEST_VERSION"));
    shot("settings/update");
}

TEST_F(Settings, ANewerVersionOpensThePromptFromTheUpdateRow) {
    // Changes the answer to the coming login, so it has to precede logIn.
    server.nextLogin("curVersion", "3.2.0");
    logIn();
    open();
    reveal("SETTING.CHECK_UPDATE");
    tap(textOf("SETTING.CHECK_UPDATE"));
    advance(1s);
    EXPECT_TRUE(sees(ofType<PromptUpdate>()));
    EXPECT_FALSE(sees(textOf("COMMON.UPDATE_LASTEST_VERSION")));
    shot("settings/update-prompt");
}

TEST_F(Settings, LogoutClosesThePopUpBeforeTheQuestionAndCancellingStays) {
    logIn();
    open();
    tap(textOf("COMMON.SINGLE_GAME_RETURN_BTN"));
    advance(500ms);
    // The pop-up must be gone before the question is waited for, which proves the order and not
    // just the outcome.
    EXPECT_FALSE(sees(POP_UP));
    waitFor(textOf("LOGIN.USER_LOGOUT_CONFIRM_MESSAGE"));
    shot("settings/logout-question");
    tap(textOf("COMMON.CANCEL"));
    advance(1s);
    // User data that is still there means that cancelling kept the session.
    EXPECT_TRUE(userData());
    EXPECT_EQ(activeScreen(), "mainPage");
}

TEST_F(Settings, ARegisteredLogoutButtonStandsInPlaceOfTheOwn) {
    int taps = 0;
    launch();
    // Registered after the launch, when the entry can be reached, and before the opening that asks
    // for the button.
    FrameworkGlobal::entry()->setPluginCallback(PluginCallbacks::LOGOUT_BUTTON_FACTORY, [this, &taps] {
        auto button = make<Button>("common-green-btn-up", "common-green-btn-down");
        button->setLabel("Thoát", {});
        button->setSize(120, 50);
        button->triggered.add({this, [&taps] { ++taps; }});
        return button;
    });
    logIn();
    open();
    EXPECT_FALSE(sees(textOf("COMMON.SINGLE_GAME_RETURN_BTN")));
    tap(text("Thoát"));
    EXPECT_EQ(taps, 1);
    // The tap reaches the registered button's own handler alone, so the pop-up stays open.
    EXPECT_TRUE(sees(POP_UP));
}

TEST_F(Settings, ClearingTheCacheEmptiesStorageAndKeepsTheLoginAndTheSettings) {
    logIn();
    cookieService().writeInteger(CookieKeys::VOLUMN, 40);
    // Remembered before the clearing, to be compared with what is left after it.
    const QString loginType = cookieService().readString(CookieKeys::LOGIN_TYPE);
    fillCaches();
    recordTips();
    clearCache();
    // Each file is asked for by itself, because isCached would already be false with one of them
    // gone.
    EXPECT_FALSE(Files::exists("imgcache/4f1d2c") || Files::exists("xmlcache/9ab3e0"));
    // Comparing the whole list also rules out a second tip.
    EXPECT_EQ(tips, std::vector{Localization::getText("SETTING.CLEAR_CACHE_COMPLETE_MSG")});
    EXPECT_TRUE(sees(POP_UP));
    EXPECT_EQ(cookieService().readString(CookieKeys::LOGIN_TYPE), loginType);
    EXPECT_EQ(cookieService().readInteger(CookieKeys::VOLUMN), 40);
    shot("settings/cache-cleared");
}

TEST_F(Settings, AnEntryThatCannotGoGivesTheFailureTipAndTheRestGoes) {
    logIn();
    fillCaches();
    Files::write("gifts/7.png", "gift");
    // Made after the file is written, as there must be something to lock, and kept to the end of
    // the test so that the clearing meets the lock.
    const UndeletableFile stuck("gifts/7.png");
    if (!stuck.holds())
        GTEST_SKIP() << "this file system lets every file be deleted";
    recordTips();
    clearCache();
    EXPECT_TRUE(Files::exists("gifts/7.png"));
    EXPECT_FALSE(Files::exists("imgcache/4f1d2c") || Files::exists("xmlcache/9ab3e0"));
    // One failure tip and no success tip beside it, although the other files went.
    EXPECT_EQ(tips, std::vector{Localization::getText("SETTING.CLEAR_CACHE_FAIL_MSG")});
    shot("settings/cache-partly-cleared");
}

TEST_F(Settings, ANewVersionStartsWithEmptyStorageAndTheSameVersionKeepsIt) {
    earlierRun([] {
        // Differs from the running version, which is what makes the launch below empty the
        // storage.
        cookieService().writeString(CookieKeys::INSTALLED_VERSION, "3.0.9");
        fillCaches();
    });
    launch();
    EXPECT_FALSE(isCached());
    EXPECT_EQ(cookieService().readString(CookieKeys::INSTALLED_VERSION),
              runtimeInfo().getConfigText("version"));
    // The clearing at a start is silent, unlike the one from the settings row.
    EXPECT_FALSE(sees(textOf("SETTING.CLEAR_CACHE_COMPLETE_MSG")));
}

TEST_F(Settings, TheSameVersionDeletesNothingAtTheNextStart) {
    earlierRun([this] {
        // The launch comes first so that the current version is on record; files written before it
        // could be emptied by that very start.
        launch();
        fillCaches();
    });
    launch();
    EXPECT_TRUE(isCached());
}

} // namespace cardora
