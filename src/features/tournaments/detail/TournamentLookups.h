#pragma once

namespace cardora {

struct TournamentRun;

/// Loads a run's live detail or result with its players, and finds the table at which a player sits.
namespace TournamentLookups {

void requestDetail(const TournamentRun& run);
void requestResult(const TournamentRun& run);
void trackUser(int uid);

} // namespace TournamentLookups

} // namespace cardora
