#pragma once

#include "domain/Lists.h"
#include "platform/core/Timeout.h"

#include <optional>

namespace cardora {

struct FriendVO;

/// The friend list as last loaded, fresh for a while, and whether a load is on its way. The flag is also
/// published, for the screens that show a wait.
class FriendDataProvider : public Owner {
public:
    static constexpr int VALID_TIME = 20;

    [[nodiscard]] const std::optional<RecordList<FriendVO>>& data() const { return _data; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    void setLoading(bool loading);

    /// Keeps the list for that many seconds; 0 keeps nothing, and a negative validity keeps it until the next
    /// call. Without a list it forgets the one it had.
    void storeData(std::optional<RecordList<FriendVO>> list = std::nullopt, int validity = -1);

    /// Forgets the list, its expiry and the load, as a new login must.
    void reset();

private:
    std::optional<RecordList<FriendVO>> _data;
    bool _isLoading = false;
    Timeout _expiry;
};

} // namespace cardora
