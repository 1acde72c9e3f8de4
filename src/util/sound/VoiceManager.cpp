/*
 * Builds a clip's path from the locale, the speaker's gender and the voice id, and plays it if
 * voices are shipped, switched on and audible. The folder and its presence are worked out once and
 * kept, so a later change of locale does not alter them.
 */
#include "util/sound/VoiceManager.h"

#include "domain/CookieKeys.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Files.h"
#include "util/DealerUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr int MALE_DEALER_IMAGE = 5;

const QString& voiceFolder() {
    static const QString folder = "voice_" + Localization::currentLocaleId();
    return folder;
}

bool isMale(VoiceManager::Speaker speaker) {
    using enum VoiceManager::Speaker;
    switch (speaker) {
    case Dealer: return DealerUtil::getImageId(DealerUtil::deafaultId()) == MALE_DEALER_IMAGE;
    case Male: return true;
    case Female: return false;
    // A missing or unknown value counts as male; only "f" gives the woman's voice.
    case Player: return userField("sex").toString() != "f";
    }
    return false;
}

} // namespace

bool VoiceManager::isSupported() {
    static const bool isShipped = Files::isShippedFolder(voiceFolder());
    return isShipped;
}

void VoiceManager::play(const QString& voiceId, Speaker dependsWhosGarder, std::optional<double> voiceVolumn,
                        Duration delay) {
    if (!isSupported() || !cookieService().readBoolean(CookieKeys::VOICE_SWITCH, true) ||
        !SoundManager::isAudible())
        return;
    // In locale ar_AR, FLOP from a male speaker is voice_ar_AR/man/12.mp3.
    const auto path = voiceFolder() + (isMale(dependsWhosGarder) ? "/man/" : "/woman/") + voiceId + ".mp3";
    // An explicit volume of 0 stays 0; the shared volume stands in only when none is given.
    Audio::playFile(path, voiceVolumn.value_or(SoundManager::soundTransform()), delay);
}

} // namespace cardora
