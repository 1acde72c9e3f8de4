/*
 * Holds the loaded friend list with its expiry timer and mirrors the loading flag into the model.
 */
#include "features/friends/data/FriendDataProvider.h"

#include "domain/ModelKeys.h"
#include "domain/social/FriendVO.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"

namespace cardora {

void FriendDataProvider::setLoading(bool loading) {
    _isLoading = loading;
    model().setData(ModelKeys::FRIEND_LIST_IS_LOADING, loading);
}

void FriendDataProvider::storeData(std::optional<RecordList<FriendVO>> list, int validity) {
    // The old timer goes first, or it would wipe the new list early. The timer's own storeData()
    // passes -1, so it clears the list and starts no further timer.
    _expiry.cancel();
    if (validity == 0)
        return;
    _data = std::move(list);
    if (validity > 0)
        _expiry = setTimeout(std::chrono::seconds(validity), {this, [this] { storeData(); }});
}

} // namespace cardora
