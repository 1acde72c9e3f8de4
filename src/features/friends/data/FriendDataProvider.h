#pragma once

#include "domain/Lists.h"
#include "framework/model/LoginState.h"
#include "platform/core/Timeout.h"

#include <optional>

namespace cardora {

struct FriendVO;

/// The friend list as last loaded under the login, fresh for a while, and whether a load is on its way. The
/// flag is also published, for the screens that show a wait.
class FriendDataProvider : public Owner {
public:
    static constexpr int VALID_TIME = 20;

    [[nodiscard]] const std::optional<RecordList<FriendVO>>& data() const { return _data; }
    [[nodiscard]] bool isLoading() const { return _isLoading; }
    void setLoading(bool loading);

    /// Keeps the list for that many seconds; 0 keeps nothing, and a negative validity keeps it until the next
    /// call. Without a list it forgets the one it had.
    void storeData(std::optional<RecordList<FriendVO>> list = std::nullopt, int validity = -1);

private:
    LoginState<std::optional<RecordList<FriendVO>>> _data;
    LoginState<bool> _isLoading;
    Timeout _expiry;
};

} // namespace cardora
