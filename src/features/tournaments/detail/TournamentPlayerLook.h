#pragma once

namespace cardora {

class PhotoLoader;
struct TournamentUserVO;

/// How a row of a tournament's players shows a photo, in the details pop-up and the drawer alike.
namespace TournamentPlayerLook {

/// The cached photo; else a built-in face for a short code, or the default one; else the default one while
/// the photo loads into the cache.
void showPhoto(PhotoLoader& photo, const TournamentUserVO& player);

} // namespace TournamentPlayerLook

} // namespace cardora
