/*
 * Scans the model's uid list from end to end; an absent list matches nobody.
 */
#include "domain/social/FriendUids.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

#include <algorithm>

namespace cardora {

bool isFriend(int uid) {
    const auto friends = model().getData(ModelKeys::FRIEND_UID_LIST);
    return friends && std::ranges::count(*friends, uid) > 0;
}

} // namespace cardora
