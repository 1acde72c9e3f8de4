/*
 * Gates every clip on one check, isAudible, which joins the foreground flag with the shared
 * volume, and runs the turn reminder on three timers. The state is shared by the whole program:
 * the volume is loaded on first use, and the timers, the step counter and the clock's channel
 * belong to the one reminder that can run at a time. Starting a reminder cancels the one before
 * it.
 */
#include "util/sound/SoundManager.h"

#include "domain/CookieKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "framework/model/UserData.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ICookieService.h"
#include "platform/audio/Audio.h"
#include "platform/core/Timeout.h"
#include "platform/device/Device.h"

#include <algorithm>
#include <array>

namespace cardora {

namespace {

constexpr int FULL_VOLUME = 100;
constexpr int USUAL_COUNTDOWN = 20;
constexpr auto FIRST_ALERT_DELAY = 500ms;
constexpr double DOUBLE_ALERT_SHARE = 0.6;
constexpr double CLOCK_SHARE = 0.7;
constexpr auto DOUBLE_ALERT_GAP = 300ms;
constexpr auto VIBRATION = 500ms;

// Empty until the first sound or the first setVolumn; whichever comes first decides whether the
// stored setting is read at all.
std::optional<double> volume;
bool isActive = true;
SoundManager::CountdownSource countdown = [] { return USUAL_COUNTDOWN; };
std::array<Timeout, 3> alertSteps;
int alertStep = 0;
SoundChannel clockChannel = SoundChannel::None;

void onActivated() {
    isActive = true;
}

void onDeactivated() {
    // While this is false, play gives no channel, so a reminder timer that fires in the background
    // still advances its step but stays silent.
    isActive = false;
    Audio::stopAll();
}

SoundChannel play(Sound clip, int loops = 0) {
    if (!SoundManager::isAudible())
        return SoundChannel::None;
    return Audio::playClip(clip.name, SoundManager::soundTransform(), loops);
}

void alert() {
    play(Sounds::Alert);
}

void doubleAlert() {
    alert();
    forTheRun::delayedCall(DOUBLE_ALERT_GAP, &alert);
}

void lastAlert() {
    if (auto* phone = nativeService(); phone && cookieService().readBoolean(CookieKeys::SHOCK_SWITCH))
        phone->vibrate(VIBRATION);
    // The channel is kept because the clock is the one reminder sound that cancelAlertSound stops
    // by itself.
    clockChannel = play(Sounds::Clock);
}

// The three timers share the steps, so the alerts come in their order even when a very short turn would let a
// later timer fire first.
void playNextAlertStep() {
    constexpr std::array steps{&alert, &doubleAlert, &lastAlert};
    steps[std::exchange(alertStep, (alertStep + 1) % int(steps.size()))]();
}

} // namespace

void SoundManager::playSound(Sound clip, int loops) {
    play(clip, loops);
}

void SoundManager::playButtonClickSound() {
    play(Sounds::ButtonClick);
}

void SoundManager::playSwitchPageSound() {
    play(Sounds::SwitchPage);
}

void SoundManager::setVolumn(int percent) {
    // Out-of-range values are clamped: 35 gives 0.35 and 150 gives 1. The setting is not stored
    // here.
    volume = double(std::clamp(percent, 0, FULL_VOLUME)) / FULL_VOLUME;
    if (*volume == 0)
        Audio::stopAll();
}

double SoundManager::soundTransform() {
    if (!volume)
        setVolumn(cookieService().readInteger(CookieKeys::VOLUMN, FULL_VOLUME));
    return *volume;
}

void SoundManager::playAlertSound() {
    // Must come before the step is reset, or a timer left from the previous turn could use up a
    // step of this one.
    cancelAlertSound();
    alertStep = 0;
    alertSteps[0] = forTheRun::setTimeout(FIRST_ALERT_DELAY, &playNextAlertStep);
    // Without a user, or during the tutoria, the first alert is the whole reminder.
    if (!userData() || isTutoriaRunning())
        return;
    const Seconds turn(countdown());
    // A turn of 20 seconds gets its double alert after 12 seconds and the clock after 14.
    alertSteps[1] = forTheRun::setTimeout(turn * DOUBLE_ALERT_SHARE, &playNextAlertStep);
    alertSteps[2] = forTheRun::setTimeout(turn * CLOCK_SHARE, &playNextAlertStep);
}

void SoundManager::cancelAlertSound() {
    for (auto& step : alertSteps)
        step.cancel();
    Audio::stop(std::exchange(clockChannel, SoundChannel::None));
}

void SoundManager::cleanUp() {
    cancelAlertSound();
}

void SoundManager::setCountdownSource(CountdownSource source) {
    // Must not be null, since playAlertSound calls it directly at each turn.
    countdown = source;
}

bool SoundManager::isAudible() {
    // Listening begins with the first sound; adding a listener again keeps one.
    device().activated.add(&onActivated);
    device().deactivated.add(&onDeactivated);
    // No volume is no sound at all, also for a voice that brings a volume of its own.
    return isActive && soundTransform() > 0;
}

} // namespace cardora
