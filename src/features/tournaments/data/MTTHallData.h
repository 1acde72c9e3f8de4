#pragma once

#include "features/tournaments/data/MttHallList.h"
#include "framework/model/LoginState.h"
#include "platform/core/Duration.h"
#include "platform/core/Owner.h"
#include "platform/core/Timeout.h"

#include <array>

namespace cardora {

/// Holds the tournament list that the hall shows and whether one is being fetched, publishes each change in
/// the model, and can keep each list type for a while.
class MTTHallData : public Owner {
public:
    /// How long the module keeps a list: not at all, so that every tab shows the server's latest.
    static constexpr Duration VALID_TIME{0};

    [[nodiscard]] const Ref<MttHallList>& currentMatchData() const { return _currentMatchData; }
    void setCurrentMatchData(Ref<MttHallList> data);

    [[nodiscard]] bool isLoading() const { return _isLoading; }
    void setIsLoading(bool isLoading);

    /// No validity stores nothing, a negative one keeps the list until it is replaced, a positive one until
    /// then.
    void storeData(int type, RecordList<TournamentVO> list, Duration validity = Duration{-1});
    [[nodiscard]] const RecordList<TournamentVO>* getData(int type) const;
    void clearDataPool();

private:
    static constexpr int LIST_TYPES = 4;

    struct Entry {
        std::optional<RecordList<TournamentVO>> list;
        Timeout expiry;
    };

    [[nodiscard]] static bool isListType(int type) { return type >= 0 && type < LIST_TYPES; }

    /// What the login was shown.
    LoginState<Ref<MttHallList>> _currentMatchData;
    LoginState<bool> _isLoading;
    LoginState<std::array<Entry, LIST_TYPES>> _pool;
};

} // namespace cardora
