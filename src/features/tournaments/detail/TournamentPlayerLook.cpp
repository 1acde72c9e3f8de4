/*
 * Asks the loader for the player's picture under a name built from the uid, so uid 1234 gives
 * "1234_50", and passes the default face along with it.
 */
#include "features/tournaments/detail/TournamentPlayerLook.h"

#include "domain/match/TournamentUserVO.h"
#include "platform/display/AssetManager.h"
#include "ui/photos/PhotoLoader.h"

namespace cardora::TournamentPlayerLook {

void showPhoto(PhotoLoader& photo, const TournamentUserVO& player) {
    photo.loadRowPhoto({QString::number(player.uid) + "_50", player.picUrl},
                       assets().getTexture("room-default-male-photo", "main-texture"));
}

} // namespace cardora::TournamentPlayerLook
