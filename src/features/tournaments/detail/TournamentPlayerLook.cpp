#include "features/tournaments/detail/TournamentPlayerLook.h"

#include "domain/match/TournamentUserVO.h"
#include "framework/PhotoCache.h"
#include "platform/display/AssetManager.h"
#include "ui/photos/PhotoLoader.h"

namespace cardora::TournamentPlayerLook {

namespace {
constexpr int FACE_CODE_LENGTH = 5;
}

QString placeText(int rank) {
    return rank < 10 ? "0" + QString::number(rank) : QString::number(rank);
}

void showPhoto(PhotoLoader& photo, const TournamentUserVO& player) {
    const QString key = QString::number(player.uid) + "_50";
    const auto fallback = [] { return assets().getTexture("room-default-male-photo", "main-texture"); };
    if (const auto cached = PhotoCache::instance().getCache(key))
        return photo.setData(cached);
    if (player.picUrl.size() <= FACE_CODE_LENGTH) {
        const auto face = assets().findTexture("imgface_" + player.picUrl, "sub-texture");
        return photo.setData(face ? face : fallback());
    }
    photo.setData(fallback());
    photo.loadCached({.key = key, .url = player.picUrl});
}

} // namespace cardora::TournamentPlayerLook
