/*
 * Serves the hall's requests for tables from the event bus: a field goes out from the cache while
 * it is fresh and is fetched otherwise. A reply is parsed, stored with a freshness flag and
 * published through `_data` into the model if its field is still the current one; a failure goes
 * back as `HALL_FIELD_UNAVAILABLE`. The filters work on the cached senior field without a fetch,
 * and the friends query has a path of its own that ends in a pop-up. The flags are static, so the
 * hall screen can ask about them without the module at hand.
 */
#include "features/hall/NewNormalHallModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/hall/friends/TraceFriendsPanel.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "platform/device/Device.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto FRESH_FOR = 15s;
// Shared by the requests for all fields, so that a new one can cancel the one before it.
constexpr auto FIELD_REQUEST_ID = "tableInfo";

void reportUnavailable(int field) {
    context().dispatchEventWith(HALL_FIELD_UNAVAILABLE, field);
}

} // namespace

NewNormalHallModule::NewNormalHallModule() {
    device().suspended.add(&clearData);
}

void NewNormalHallModule::initialize() {
    using Module = NewNormalHallModule;
    context().addEventListener(CommandEventNames::REQUEST_BRING_GROUPS_INFO, {this, &Module::requestField});
    context().addEventListener(UIEventNames::NEW_HALL_FILTER_TABLE_INFO, {this, &Module::filterByTables});
    context().addEventListener(UIEventNames::NEW_HALL_FILTER_PlAYER_INFO, {this, &Module::filterBySeats});
    context().addEventListener(CommandEventNames::REQUEST_TRACE_FRIENDS_DATA, {this, &Module::traceFriends});
}

// Only the flags fall. The cached tables stay, so the filters can still work on them.
void NewNormalHallModule::clearData() {
    std::ranges::fill(*dataValidArray, false);
}

// Three states: true is fresh, false is expired, and nothing means never fetched. With flags up to
// index 2 only, asking for field 4 gives nothing.
std::optional<bool> NewNormalHallModule::validityOf(int field) {
    return field >= 0 && field < std::ssize(*dataValidArray) ? (*dataValidArray)[field] : std::nullopt;
}

void NewNormalHallModule::requestField(int field) {
    // The hall's tab bar names its tab after a slide, which may end after a logout, with the hall fading out
    // behind the login page: without the login's keys the servers could only refuse the request.
    if (field == 0 || !userData())
        return;

    // Set before the cache is tried, so that a reply still on its way for another field is stored
    // but not published over this one.
    _currentField = field;
    if (validityOf(field) == true)
        return publishCurrentField();

    // Carries the field that was asked for, since `_currentField` may have changed by the time the
    // request fails.
    const Callback<> fail{this, [field] { reportUnavailable(field); }};
    const auto onReply = [this, field](const QString& reply) { onFieldReply(field, reply); };
    httpService().cancelRequest(FIELD_REQUEST_ID);
    httpService().POST({{"mod", "table"}, {"act", "tableInfo"}, {"field", field}}, {this, onReply}, fail,
                       fail, FIELD_REQUEST_ID);
}

// Say field 3 was asked for and the player has gone back to a cached field 2: the reply for 3 is
// stored and nothing is published or reported. An unusable reply, or one about a field that is
// neither current nor asked for, reports the asked field.
void NewNormalHallModule::onFieldReply(int askedField, const QString& reply) {
    const auto data = HallRoomData::parse(Value::parse(reply));
    if (data)
        store(*data);

    // The player may have moved on to a field that came from the cache.
    if (data && data->field == _currentField)
        publishCurrentField();
    else if (!data || data->field != askedField)
        reportUnavailable(askedField);
}

void NewNormalHallModule::store(const HallRoomData& data) {
    const int field = data.field;
    _cache[field] = data;

    // Field 4 on an empty array makes it five long, and indices 0 to 3 still count as never
    // fetched.
    if (std::ssize(*dataValidArray) <= field)
        dataValidArray->resize(field + 1);
    (*dataValidArray)[field] = true;
    // Sets the flag to false instead of removing it, which is what makes `isOutdated` true from
    // then on.
    delayedCall(FRESH_FOR, {this, [field] { (*dataValidArray)[field] = false; }});
}

// The cache keeps the full field, since the filter works on a copy. Fields 2 and 3 have no senior
// groups and pass through unchanged.
void NewNormalHallModule::publishCurrentField() {
    _data.setCurrentMatchData(make<HallRoomData>(filterAdvancedData(_cache[_currentField], _filter)));
}

// The choice is kept only if it leaves a table to show. Otherwise the event carries the choice
// still in force.
void NewNormalHallModule::filterByTables(int tables) {
    if (publishFiltered({tables, _filter.seats}))
        _filter.tables = tables;
    else
        context().dispatchEventWith(UIEventNames::NEW_HALL_NO_TABLES, _filter.tables);
}

// Unlike the choice of tables, the number of seats is kept even when no table has it, and it
// applies to the next publication too.
void NewNormalHallModule::filterBySeats(int seats) {
    _filter.seats = seats;
    publishFiltered(_filter);
}

// Starts from the whole cached field each time, so a wider filter brings back tables that a
// narrower one took away. When no group has a table left, a tip appears and what the hall shows
// stays as it is.
bool NewNormalHallModule::publishFiltered(SeniorFilter filter) {
    const auto filtered = make<HallRoomData>(filterAdvancedData(_cache[FIELD_4], filter));
    if (std::ranges::none_of(filtered->seniorGroups, hasTables)) {
        Utils::showTopTipById("NEW_HALL.NO_TABLES_TIPS");
        return false;
    }

    _data.setCurrentMatchData(filtered);
    return true;
}

void NewNormalHallModule::traceFriends(const TraceFriendsQuery& query) {
    httpService().POST(
        {{"mod", "table"}, {"act", "traceFriendsInfo"}, {"field", query.field}, {"minbuyin", query.minbuyin}},
        {this, &NewNormalHallModule::showTracedFriends});
}

// The reply may come after the player has left the hall, in which case it is dropped. An empty
// list still opens the panel.
void NewNormalHallModule::showTracedFriends(const QString& reply) {
    // Only the hall can lead from the panel to a table.
    const Value list = Value::parse(reply);
    if (!list.isArray() || FrameworkGlobal::activeScreenID() != ScreenNames::NORMAL_HALL)
        return;

    std::vector<TracedFriend> friends;
    std::ranges::transform(list.items(), std::back_inserter(friends), &TracedFriend::parse);

    const auto panel = keptPopUp<TraceFriendsPanel>();
    panel->setList(std::move(friends));
    popUpManager().addPopUp(panel);
}

} // namespace cardora
