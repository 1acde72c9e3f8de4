#pragma once

#include "platform/core/Duration.h"
#include "util/sound/VoiceIds.h"

#include <optional>

namespace cardora {

/// Plays the dealer's announcements and the players' quick phrases from the locale's voice folder,
/// unless the player has switched voices off.
class VoiceManager {
public:
    /// Whose gender picks the man's or the woman's recording.
    enum class Speaker { Dealer, Male, Female, Player };

    /// Whether this locale ships voices; answered once per run.
    [[nodiscard]] static bool isSupported();

    /// `voiceVolumn` (1 is full) replaces the shared volume; `delay` skips that much of the clip's start.
    static void play(const QString& voiceId, Speaker dependsWhosGarder = Speaker::Dealer,
                     std::optional<double> voiceVolumn = {}, Duration delay = {});
};

} // namespace cardora
