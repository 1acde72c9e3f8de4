#pragma once

/// The ways of logging in: the ids of the login services, and what is stored as the last login's type.
namespace cardora::LoginTypes {

inline constexpr char LOGIN_TYPE_GUEST[] = "LOGIN_TYPE_GUEST";
inline constexpr char LOGIN_TYPE_VX[] = "LOGIN_TYPE_VX";
inline constexpr char LOGIN_TYPE_FACEBOOK[] = "LOGIN_TYPE_FACEBOOK";

// Other editions have services for these.
inline constexpr char LOGIN_TYPE_QQ[] = "LOGIN_TYPE_QQ";
inline constexpr char LOGIN_TYPE_QQ_WEIBO[] = "LOGIN_TYPE_QQ_WEIBO";
inline constexpr char LOGIN_TYPE_RENREN[] = "LOGIN_TYPE_RENREN";
inline constexpr char LOGIN_TYPE_91[] = "LOGIN_TYPE_91";
inline constexpr char LOGIN_TYPE_SINA_WEIBO[] = "LOGIN_TYPE_SINA_WEIBO";
inline constexpr char LOGIN_TYPE_CONSOLE[] = "LOGIN_TYPE_CONSOLE";

} // namespace cardora::LoginTypes
