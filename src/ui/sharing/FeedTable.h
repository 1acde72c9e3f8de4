#pragma once

#include "domain/social/ShareFeed.h"

namespace cardora {

/// The feeds that the game posts, as the language file describes them.
namespace FeedTable {

enum class Fields { WithoutDescription, All };

/// A post for the social network of that feed, filled in by `fill`. A feed that the table lacks gives a post
/// with only its platform and id, and `fill` is not called.
[[nodiscard]] ShareFeed feedFor(const QString& feedId, const FeedFiller& fill, Fields fields = Fields::All);

} // namespace FeedTable

} // namespace cardora
