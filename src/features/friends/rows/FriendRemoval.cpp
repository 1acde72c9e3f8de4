#include "features/friends/rows/FriendRemoval.h"

#include "domain/ModelKeys.h"
#include "domain/social/FriendList.h"
#include "domain/social/FriendVO.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora::FriendRemoval {

namespace {

void onFailure() {
    Utils::showTopTipById("FRIEND.DELETE_FRIEND_FAIL");
}

void forget(const Ref<FriendVO>& person) {
    if (const auto uids = model().getData(ModelKeys::FRIEND_UID_LIST); uids && std::erase(*uids, person->uid))
        model().setData(ModelKeys::FRIEND_UID_LIST, uids);
    auto friends = FriendList::loaded();
    if (std::erase(friends, person))
        model().setData(ModelKeys::FRIEND_LIST_NEW, ListOrHint<FriendVO>(std::move(friends)));
}

} // namespace

void request(const Ref<FriendVO>& person) {
    // The answer is for this friend, whatever the row shows by the time it comes.
    httpService().POST({{"mod", "friend"}, {"act", "DelPoker"}, {"fuid", person->uid}},
                       {nullptr, [person](const QString& reply) { onReply(person, reply); }}, &onFailure,
                       &onFailure);
}

void onReply(const Ref<FriendVO>& person, const QString& reply) {
    if (reply != u"1")
        return onFailure();
    Utils::showTopTipById("FRIEND.DELETE_FRIEND_SUCCESS");
    forget(person);
}

} // namespace cardora::FriendRemoval
