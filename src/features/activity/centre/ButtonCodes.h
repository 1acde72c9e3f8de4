#pragma once

namespace cardora {

struct ActivityNewestVO;

/// What an activity's action button does, by the code that the server gives it. Codes 0 and 13 belong to
/// the page, which sends the reward requests.
namespace ButtonCodes {

inline constexpr int REWARD_REQUEST = 0;
inline constexpr int SERIAL_NUMBER = 13;

/// Whether the centre closes before the code's action.
[[nodiscard]] bool hidesCentre(int code);

/// Leads to a table, a hall, the store, another activity or a web address; an unknown code does nothing.
void run(int code, const ActivityNewestVO* activity);

} // namespace ButtonCodes

} // namespace cardora
