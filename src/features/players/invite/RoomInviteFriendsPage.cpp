/*
 * Shows the friends who can be invited and locks each invited one for a time. While the page is on
 * stage it requests the friends at once and then at every interval; the answer comes back through
 * the watched model entry and is sorted into rows. Invitations arrive as an event with a uid,
 * which is stored in the model's lock list. Watching that list updates the buttons, both when a
 * lock is set and when its timeout removes it.
 */
#include "features/players/invite/RoomInviteFriendsPage.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/social/FriendList.h"
#include "domain/social/FriendVO.h"
#include "features/players/invite/RoomInviteFriendsItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/widgets/List.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {

constexpr QSizeF PAGE{700, 480};
constexpr auto REFRESH_INTERVAL = 60s;
// As long as five refreshes, so a lock has to outlast the records it applies to. That is why the
// uids are kept in the model and not only as a flag on each friend.
constexpr auto LOCK_TIME = 300s;
constexpr auto LOCKS = ModelKeys::ROOM_FRIENDS_INVITE_OR_CALLBACK_LIST;

/// An unknown status comes before all others.
std::pair<int, int> placeOf(const Ref<FriendVO>& person) {
    // The status is compared first, so the numeric order of the status constants decides the order
    // of the groups. The second number sorts within a group: friends at a supported table come
    // before other players, and someone offline for 2 days comes before someone offline for 10.
    switch (person->status) {
    case FriendVO::STATUS_AT_PLAY: return {person->status, person->isSupportTable() ? 0 : 1};
    case FriendVO::STATUS_ON_LINE: return {person->status, 0};
    case FriendVO::STATUS_OFF_LINE: return {person->status, person->offLineDays};
    }
    return {};
}

bool isLocked(int uid) {
    return std::ranges::count(model().getData(LOCKS), uid) > 0;
}

void unlock(int uid) {
    model().updateData(LOCKS, [uid](UidList& locks) { std::erase(locks, uid); });
}

void requestFriends() {
    context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
}

} // namespace

RoomInviteFriendsPage::RoomInviteFriendsPage()
    : DefaultPopUp(PAGE.width(), PAGE.height(), DEFAULT_HEADER_HEIGHT),
      _refreshTimer(REFRESH_INTERVAL, &requestFriends) {
    // The timers that would lift the locks end with the page, which ends with the login.
}

void RoomInviteFriendsPage::initialize() {
    DefaultPopUp::initialize();
    addTitle(Localization::getText("FRIEND.INVITE_FRIEMDS_PAGE_TITEL"));

    _list = add<List<Ref<FriendVO>>>(rowsOf<RoomInviteFriendsItemRender>);
    _list->setItemSize(layoutScale(RoomInviteFriendsItemRender::SIZE));
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    fitTo(*_list, frameArea() - Padding(EDGE_DISTANCE, HEADER_HEIGHT, EDGE_DISTANCE, BOTTOM_HEIGHT));

    model().watchData(ModelKeys::FRIEND_LIST_NEW, {this, &RoomInviteFriendsPage::showFriends});
    model().watchData(LOCKS, {this, &RoomInviteFriendsPage::showLocks}, false);
}

void RoomInviteFriendsPage::addToStageHandler() {
    DefaultPopUp::addToStageHandler();
    requestFriends();
    // Counts the interval from the request just made, so the next one does not follow too soon.
    _refreshTimer.restart();
    context().addEventListener(CommandEventNames::UPDATA_FRIENDS_OPERATE_LIST,
                               {this, &RoomInviteFriendsPage::lock});
}

void RoomInviteFriendsPage::removeFromStageHandler() {
    DefaultPopUp::removeFromStageHandler();
    // Stops the requests while the page is away. The lock timeouts are left running, so locks also
    // end while it is closed.
    _refreshTimer.stop();
    context().removeEventListener(CommandEventNames::UPDATA_FRIENDS_OPERATE_LIST,
                                  {this, &RoomInviteFriendsPage::lock});
}

// Only a loaded list opens the page; a later failed load keeps it, so a hint never reaches it.
void RoomInviteFriendsPage::showFriends() {
    RecordList<FriendVO> sorted = FriendList::loaded();
    // Stable, so friends with equal places keep the order of the loaded list.
    std::ranges::stable_sort(sorted, {}, &placeOf);
    _list->setItems(std::move(sorted));
    // Has to follow setItems(), because it marks the records now in the list, and new ones do not
    // know about earlier locks.
    showLocks();
}

void RoomInviteFriendsPage::lock(int uid) {
    // A repeated invitation neither adds a second entry nor extends the lock: invited at 0 s and
    // again at 200 s, the friend is free at 300 s.
    if (isLocked(uid))
        return;
    model().updateData(LOCKS, [uid](UidList& locks) { locks.push_back(uid); });
    setTimeout(LOCK_TIME, {this, [uid] { unlock(uid); }});
}

void RoomInviteFriendsPage::showLocks() {
    for (const auto& person : _list->items())
        person->isOperate = isLocked(person->uid);
    // The flags are written straight into the records, so the rows have to be told to draw again.
    _list->refresh();
}

} // namespace cardora
