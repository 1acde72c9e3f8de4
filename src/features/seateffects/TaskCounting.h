#pragma once

namespace cardora {

/// Whether what a seat sends at the table, a gift or a thrown prop, counts toward the day's tasks: only what
/// the player's own seat sends outside the tutorial. It goes by the seat and not by the sender's id, since
/// the servers' echo of a throw that reaches the player after a stand-up comes from the seat that was left,
/// and would count the throw a second time.
[[nodiscard]] bool countsForTheTasks(int senderSeatId);

} // namespace cardora
