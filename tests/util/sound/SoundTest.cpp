/*
 * Plays alerts, effects and voices against a recorder and a stepped clock, then compares what was
 * heard, when and how loudly. The fixture sets up the platform, a locale with voices and a user,
 * while single tests change cookies, countdown, dealer or locale on the way. These changes stay in
 * force until the test ends, so later checks build on earlier ones.
 */
#include "app/device/CommonAndroidNativeServiceProvider.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "framework/service/ServiceLocator.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/VibrationExtension.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/SteppedTest.h"
#include "util/sound/SoundManager.h"
#include "util/sound/VoiceManager.h"

namespace cardora {
namespace {

using enum VoiceManager::Speaker;

class Sounding : public SteppedTest {
protected:
    Sounding() {
        runtimeInfo().initialize({1280, 720}, "Linux", {});
        ServiceLocator::registerServiceProvider<ICommonNativeService>(
            make<CommonAndroidNativeServiceProvider>());
        Localization::use("vn_VN_selka", {});
        model().setData(UserData::KEY, make<UserData>(Value::object({{"sex", "f"}, {"defaultHeguan", 1}})));
    }

    /// What sounds during that time, each with its second.
    QString heardWithin(Duration time) {
        const auto start = Clock::now();
        // Forgets earlier sounds, so the text covers this span alone and counts its seconds from
        // the call.
        sounds().clear();
        advance(time);
        QStringList heard;
        for (const auto& sound : sounds().played)
            heard.append(sound.name + ' ' + QString::number(Seconds(sound.time - start).count(), 'f', 1));
        return heard.join(", ");
    }

    // Unlike the list of sounds, this one is not cleared by heardWithin, so it covers the calls of
    // the whole test so far.
    static auto vibrations() { return extension<VibrationExtension>().callsOf("vibrate"); }
};

TEST_F(Sounding, TheTurnAlertFollowsTheCountdown) {
    SoundManager::playAlertSound();
    // The later steps follow the countdown. With 10 seconds, below, they come at 6 and 7, six and
    // seven tenths of the turn; 12 and 14 are the same shares of 20. The first alert stays at 0.5
    // in both.
    EXPECT_EQ(heardWithin(20s), "Alert 0.5, Alert 12.0, Alert 12.3, Clock 14.0");
    // The vibration switch has not been written yet; once it is on, the next alert vibrates once.
    EXPECT_TRUE(vibrations().empty());
    SoundManager::cleanUp();
    EXPECT_TRUE(sounds().played.back().stopped);

    cookieService().writeBoolean(CookieKeys::SHOCK_SWITCH, true);
    SoundManager::setCountdownSource([] { return 10; });
    SoundManager::playAlertSound();
    EXPECT_EQ(heardWithin(20s), "Alert 0.5, Alert 6.0, Alert 6.3, Clock 7.0");
    EXPECT_EQ(vibrations(), std::vector<Value::Array>{{500.0}});

    // A turn too short for the usual order still sounds the steps in theirs.
    SoundManager::setCountdownSource([] { return 0; });
    SoundManager::playAlertSound();
    EXPECT_EQ(heardWithin(20s), "Alert 0.0, Alert 0.0, Alert 0.3, Clock 0.5");

    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    SoundManager::playAlertSound();
    // During the tutorial the first alert sounds and the rest of the sequence is left out.
    EXPECT_EQ(heardWithin(20s), "Alert 0.5");
}

TEST_F(Sounding, ASecondAlertReplacesTheRunningOneSoThatOneCancelEndsAll) {
    SoundManager::playAlertSound();
    advance(5s);
    SoundManager::playAlertSound();
    EXPECT_EQ(heardWithin(5s), "Alert 0.5");
    SoundManager::cancelAlertSound();
    // Thirty seconds reach past the later steps of both alerts, so a timer left over from the
    // first would be heard.
    EXPECT_EQ(heardWithin(30s), "");
}

TEST_F(Sounding, FollowsTheVolumeAndIsSilentInTheBackground) {
    cookieService().writeInteger(CookieKeys::VOLUMN, 40);
    SoundManager::playButtonClickSound();
    SoundManager::setVolumn(75);
    VoiceManager::play(VoiceIds::FLOP, Male);
    device().deactivated.emit();
    // The app is in the background, so this sound and the next voice are dropped and not made up
    // for later.
    SoundManager::playSound(Sounds::Fold);
    VoiceManager::play(VoiceIds::TURN, Male);
    device().activated.emit();
    // The explicit volume of 1 replaces the user's 75 percent, but not a volume of 0, as the end
    // of the test shows.
    VoiceManager::play(VoiceIds::RIVER, Male, 1);

    ASSERT_EQ(sounds().names(), QStringList({"ButtonClick", "man/12", "man/14"}));
    const auto& played = sounds().played;
    EXPECT_EQ(std::tuple(played[0].volume, played[1].volume, played[2].volume), std::tuple(0.4, 0.75, 1.0));
    EXPECT_TRUE(played[0].stopped && played[1].stopped);

    SoundManager::playSound(Sounds::Clock);
    SoundManager::setVolumn(0);
    EXPECT_TRUE(sounds().played.back().stopped);
    SoundManager::playButtonClickSound();
    VoiceManager::play(VoiceIds::RIVER, Male, 1);
    // Three sounds from before and the clock; the last two calls add nothing.
    EXPECT_EQ(sounds().played.size(), 4) << "no volume, no sound";
}

TEST_F(Sounding, VoicesFollowTheSpeakerAndTheSwitch) {
    VoiceManager::play(VoiceIds::win(11));
    // Dealer 1 speaks with the woman's voice and dealer 5 with the man's. The player's phrase
    // follows the user's sex instead and stays a woman's.
    userData()->set("defaultHeguan", 5);
    VoiceManager::play(VoiceIds::dealerVoice(4));
    VoiceManager::play(VoiceIds::phrase(0), Player);
    // Numbers outside the known voices are passed over without a sound.
    for (const auto& none : {VoiceIds::win(1), VoiceIds::phrase(10), VoiceIds::dealerVoice(-1)})
        VoiceManager::play(none);
    cookieService().writeBoolean(CookieKeys::VOICE_SWITCH, false);
    VoiceManager::play(VoiceIds::FLOP);
    EXPECT_EQ(sounds().names(), QStringList({"woman/10", "man/26", "woman/27"}));
}

TEST_F(Sounding, ALocaleWithoutVoicesStaysSilent) {
    Localization::use("en_US", {});
    VoiceManager::play(VoiceIds::FLOP);
    EXPECT_FALSE(VoiceManager::isSupported());
    EXPECT_TRUE(sounds().played.empty());
}

} // namespace
} // namespace cardora
