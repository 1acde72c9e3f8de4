#pragma once

/// How a login or a request for a forgotten password has ended: the payload of "LOGIN_RESULT".
namespace cardora::LoginResultTypes {

inline constexpr char SUCCESS[] = "SUCCESS";
inline constexpr char SERVER_STOP[] = "SERVER_STOP";
inline constexpr char SERVER_ERROR[] = "SERVER_ERROR";
inline constexpr char PROVIDER_ERROR[] = "PROVIDER_ERROR";
inline constexpr char EMAIL_ERROR[] = "EMAIL_ERROR";
inline constexpr char PASSWORD_ERROR[] = "PASSWORD_ERROR";
inline constexpr char RESET_PASSWORD_SUCC[] = "RESET_PASSWORD_SUCC";
inline constexpr char RESET_PASSWORD_ERROR[] = "RESET_PASSWORD_ERROR";
inline constexpr char RESET_PASSWORD_TIMES_UPPER_LIMIT[] = "RESET_PASSWORD_TIMES_UPPER_LIMIT";

} // namespace cardora::LoginResultTypes
