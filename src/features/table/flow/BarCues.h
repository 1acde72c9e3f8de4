#pragma once

namespace cardora {

struct CurrentHand;
struct LoginSuccData;
struct OperationResultData;
struct OperationTurnToData;

/// Decides what the action bar offers as the hand goes on, and keeps it told of the bets.
namespace BarCues {

/// The seats must already show the snapshot.
void onSnapshot(const LoginSuccData& table, CurrentHand& hand);
void onTurn(const OperationTurnToData& turn, const CurrentHand& hand);
/// `addedChips` is what the action has added to the seat's bet.
void onResult(const OperationResultData& result, qint64 addedChips);
void onOwnFold();

/// For a player who stands: a quick seat, or some advice while the table is full.
void offerSeat();

} // namespace BarCues

} // namespace cardora
