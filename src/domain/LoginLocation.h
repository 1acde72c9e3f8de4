#pragma once

/// The values of the setting `location`: the market that an edition is made for.
namespace cardora::LoginLocation {

inline constexpr char LOGIN_DOMESTIC[] = "LOGIN_DOMESTIC";
inline constexpr char LOGIN_INTERNATIONAL[] = "LOGIN_INTERNATIONAL";

} // namespace cardora::LoginLocation
