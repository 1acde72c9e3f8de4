#pragma once

#include "domain/social/RankingVO.h"

#include <QString>

namespace cardora {

class Value;

namespace RankingSentences {

enum class Scope { World, Friends };

/// The sentence on the player's gap: "first among ..." at the top, else how much more the player needs to
/// reach the other place. `value` is already written out.
[[nodiscard]] QString formateEnc(const QString& value, int otherPlace, int ownPlace,
                                 RankingVO::Measure measure, Scope scope);

/// A world place as the server sends it, or ">10000" for none and for one beyond that.
[[nodiscard]] QString worldPlace(const Value& rank);

} // namespace RankingSentences

} // namespace cardora
