#pragma once

#include "framework/model/Key.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"

namespace cardora {

class GameReviewRecorder;
class HandFlow;
class MatchPlay;
class Seating;
class Showdown;
class TableExit;

/// Leads the room server's messages, which arrive as writes to the model or as news on the bus, to those who
/// show them.
/// Between tables nothing is watched.
class TableWatchers : public Owner {
public:
    TableWatchers(HandFlow& flow, Showdown& showdown, Seating& seating, TableExit& exit,
                  GameReviewRecorder& review, MatchPlay& match)
        : _flow(flow), _showdown(showdown), _seating(seating), _exit(exit), _review(review), _match(match) {}

    void bindWatchData();
    void cancelBindWatchData();

private:
    void bindHand();
    void bindSeats();
    void bindEffects();
    void bindMatch();

    template <class T>
    void watch(Key<T> key, const std::type_identity_t<Callback<T>>& handler);
    /// The handler gets the record itself, and is not called for an empty slot.
    template <class Record>
    void watchRecord(Key<Ref<Record>> key, const std::type_identity_t<Callback<Record>>& handler);
    /// A refusal or a result, told once as it comes.
    template <class... T>
    void hear(const Event<T...>& event, const std::type_identity_t<Callback<T...>>& handler);

    HandFlow& _flow;
    Showdown& _showdown;
    Seating& _seating;
    TableExit& _exit;
    GameReviewRecorder& _review;
    MatchPlay& _match;
};

} // namespace cardora
