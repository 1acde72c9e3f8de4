/*
 * Writes a choice to the cookies so that it outlasts the session, and for volume and vibration
 * announces it on the bus. The event follows the write, so a listener that reads the cookie finds
 * the new value. The voice switch sends no event.
 */
#include "features/settings/sound/SoundChoices.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "framework/FrameworkContext.h"
#include "framework/service/ICookieService.h"
#include "util/sound/SoundManager.h"

namespace cardora::SoundChoices {

void storeVolume(int volume) {
    SoundManager::setVolumn(volume);
    cookieService().writeInteger(CookieKeys::VOLUMN, volume);
    context().dispatchEventWith(CommandEventNames::SYSTEM_VOLUMN_CHANGE, volume);
}

void storeVoice(bool isOn) {
    cookieService().writeBoolean(CookieKeys::VOICE_SWITCH, isOn);
}

void storeVibration(bool isOn) {
    cookieService().writeBoolean(CookieKeys::SHOCK_SWITCH, isOn);
    context().dispatchEventWith(CommandEventNames::SYSTEM_SHOCK_SWITCH_CHANGE, isOn);
}

} // namespace cardora::SoundChoices
