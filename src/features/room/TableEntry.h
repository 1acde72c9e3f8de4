#pragma once

#include "domain/room/RequestLoginData.h"
#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace cardora {

class LabaSocketDataProvider;
class RoomSocketDataProvider;
class SlotSocketDataProvider;
enum class DialogCallback;
struct BringGroupEntry;
struct EnterRoomData;
struct RoomInfo;

/// Brings the player to a table: finds one if none is named, hands it to the room link, and deals with
/// refusals and failures until the player is in or gives up.
class TableEntry : public Owner {
public:
    TableEntry(RoomSocketDataProvider& room, SlotSocketDataProvider& slot, LabaSocketDataProvider& laba);

    /// Repeats the last entry: the same table, or the same search if it has not found one yet.
    void enterAgain();
    void forgetUser();

private:
    void prepareLoginRoom(const EnterRoomData& entry);
    void prepareLoginBringGroupsRoom(const BringGroupEntry& entry);
    void openSlotLink();
    void quickIn(Value::Object search);
    void quickInHandler(const QString& reply);
    void enter(const RoomInfo& table);
    void setAddress(const RoomInfo& table);
    void handOver();

    void roomLoginFailHandler(int code);
    void reloginRoom();
    void resetMtkey(const QString& reply);
    void doubleLoginRoomError();
    void onDoubleLoginAnswer(DialogCallback answer);
    void badNetworkLeaveRoomHandler();
    void onConnectFailureAnswer(DialogCallback answer);

    RoomSocketDataProvider& _room;
    SlotSocketDataProvider& _slot;
    LabaSocketDataProvider& _laba;

    /// The one request of the whole run; every entry overwrites it.
    Ref<RequestLoginData> _request = make<RequestLoginData>();

    /// The fields of the search for a table, until it has found one.
    std::optional<Value::Object> _search;
};

} // namespace cardora
