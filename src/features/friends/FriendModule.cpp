#include "features/friends/FriendModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/social/FriendList.h"
#include "domain/social/FriendVO.h"
#include "features/friends/InviteChannels.h"
#include "features/friends/popup/FriendPopUp.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

namespace {

using namespace CommandEventNames;

RecordList<FriendVO> parseFriends(const Value& rows) {
    RecordList<FriendVO> friends;
    friends.reserve(rows.size());
    for (const Value& row : rows.items()) {
        auto person = make<FriendVO>();
        person->parse(row);
        friends.push_back(std::move(person));
    }
    return friends;
}

} // namespace

void FriendModule::initialize() {
    _popUp = make<FriendPopUp>(Localization::getText("RANKING.FRIENDRANKING"));
    context().addEventListener(USER_LOGGED_IN, {this, &FriendModule::requestRefresh});
    context().addEventListener(FRIEND_REQUEST_REFRESH, {this, &FriendModule::requestRefresh});
    context().addEventListener(OPEN_FRIEND_POP_UP, {this, &FriendModule::openPopUp});
    context().addEventListener(LOGOUT, {this, &FriendModule::onLogout});
}

void FriendModule::requestRefresh() {
    if (_provider.data() || _provider.isLoading())
        return;
    // The screens wait again, instead of saying that the last load failed.
    if (std::holds_alternative<QString>(model().getData(ModelKeys::FRIEND_LIST_NEW)))
        model().clearData(ModelKeys::FRIEND_LIST_NEW);
    _provider.setLoading(true);
    const Callback<> failed{this, &FriendModule::onLoadFailed};
    httpService().POST({{"mod", "friend"}, {"act", "list"}}, {this, &FriendModule::getCallback}, failed,
                       failed);
}

void FriendModule::getCallback(const QString& reply) {
    const Value rows = Value::parse(reply);
    if (!rows.isArray())
        return onLoadFailed();
    _provider.setLoading(false);
    _provider.storeData(parseFriends(rows), FriendDataProvider::VALID_TIME);
    model().setData(ModelKeys::FRIEND_LIST_NEW, ListOrHint<FriendVO>(*_provider.data()));
}

// A list loaded before stays as it was; without one the screens say why there is none, not that the player
// has no friends.
void FriendModule::onLoadFailed() {
    _provider.setLoading(false);
    if (!FriendList::hasCome())
        model().setData(ModelKeys::FRIEND_LIST_NEW, Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

void FriendModule::openPopUp() {
    context().dispatchEventWith(FRIEND_REQUEST_REFRESH);
    // A list that has not come yet, or failed, shows in the window, which waits for it or says why.
    if (!FriendList::isKnownEmpty() || InviteChannels::offersInvites())
        return _popUp->show();
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                {.message = Localization::getText("FRIEND.FRIEND_POPUP_NO_FRIEND_TIPS"),
                                 .confirm = Localization::getText("COMMON.KNOW"),
                                 .cancel = Localization::getText("COMMON.CANCEL")});
}

void FriendModule::onLogout() {
    _provider.storeData();
}

} // namespace cardora
