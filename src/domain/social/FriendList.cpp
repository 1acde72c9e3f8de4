/*
 * Reads one model entry that holds either a list or an error text, so `loaded()` and `failure()`
 * each test for their own alternative.
 */
#include "domain/social/FriendList.h"

#include "domain/ModelKeys.h"
#include "framework/model/Model.h"

namespace cardora::FriendList {

bool hasCome() {
    return model().hasData(ModelKeys::FRIEND_LIST_NEW) &&
           std::holds_alternative<RecordList<FriendVO>>(model().getData(ModelKeys::FRIEND_LIST_NEW));
}

RecordList<FriendVO> loaded() {
    const auto shown = model().getData(ModelKeys::FRIEND_LIST_NEW);
    // The pointer refers into the local `shown`, so the list is copied out before that goes away.
    const auto* friends = std::get_if<RecordList<FriendVO>>(&shown);
    return friends ? *friends : RecordList<FriendVO>{};
}

std::optional<QString> failure() {
    const auto shown = model().getData(ModelKeys::FRIEND_LIST_NEW);
    const auto* why = std::get_if<QString>(&shown);
    return why ? std::optional(*why) : std::nullopt;
}

bool isKnownEmpty() {
    return hasCome() && loaded().empty();
}

} // namespace cardora::FriendList
