#pragma once

/// Where a feed can be shared.
namespace cardora::SharePlatforms {

inline constexpr char FACEBOOK[] = "FACEBOOK";

} // namespace cardora::SharePlatforms
