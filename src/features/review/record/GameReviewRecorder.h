#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Signal.h"

#include <QDateTime>
#include <vector>

namespace cardora {

class TableScreen;
struct GameOverData;
struct GameReviewData;
struct GameStartData;
struct OperationResultData;
struct TablePublicCard;

/// Writes down each hand that the player is dealt into, for the review, and keeps the last ones for the whole
/// run. It follows the same messages as the table, after the table has shown them.
class GameReviewRecorder : public Owner {
public:
    static constexpr int MAX_HANDS = 16;
    using Hands = std::vector<Ref<const GameReviewData>>;

    explicit GameReviewRecorder(const TableScreen& screen) : _screen(screen) {}

    /// Oldest first. The sequence is changed in place as hands are kept.
    [[nodiscard]] static const Ref<Hands>& gameReviewVct();
    /// For the next player.
    static void clearGameReviewVct();
    /// Raised once a hand has been kept.
    [[nodiscard]] static Signal<>& handKept();

    /// Whether the review is switched on for this edition.
    [[nodiscard]] static bool isOpen();
    /// "07/03/2026" and "9:05", the date day first as the game writes it elsewhere.
    [[nodiscard]] static QString dateText(const QDateTime& time);
    [[nodiscard]] static QString timeText(const QDateTime& time);

    void bindWatchData();
    /// Stops following the table, and drops a hand that has not ended: a hand left, cut by a reconnection or
    /// by a suspension is not one that the player can review.
    void cancelBindWatchData();

    [[nodiscard]] bool gameReviewDataOpen() const { return _gameReviewData != nullptr; }

    void gameStart(const GameStartData& start);
    void operationResult(const OperationResultData& result);
    void flopCard(const TablePublicCard& board);
    void turnCard(const TablePublicCard& board);
    void riverCard(const TablePublicCard& board);
    void gameOver(const GameOverData& gameOver);

private:
    void beginStreet(int street);

    const TableScreen& _screen;
    /// Null unless a hand is being recorded.
    Ref<GameReviewData> _gameReviewData;
};

} // namespace cardora
