#pragma once

#include "domain/room/RoomInfo.h"
#include "platform/core/Event.h"

#include <optional>
#include <vector>

namespace cardora {

class Value;

/// The three tiers of cash tables, numbered as on the wire.
enum HallField : int { FIELD_2 = 2, FIELD_3, FIELD_4 };

/// The buy-in range and the blinds that a group of tables shares, in chips.
struct Stakes {
    qint64 minb = 0;
    qint64 maxb = 0;
    qint64 sb = 0;
    qint64 bb = 0;

    [[nodiscard]] static Stakes parse(const Value& group);

    /// Both amounts in their short form: "200K/4M".
    [[nodiscard]] QString buyInText(QChar separator) const;
    [[nodiscard]] QString blindsText() const;

    bool operator==(const Stakes&) const = default;
};

/// What a tile of the primary or the intermediate field stands for.
struct BuyInGroup {
    Stakes stakes;
    /// The group's place in its field, from 1.
    int setId = 0;
    bool friendsFlag = false;
    int field = 0;

    [[nodiscard]] static BuyInGroup parse(const Value& group, int field);
};

/// A player at a table of the senior field, or a traced friend: enough for a portrait and a name.
struct SeatedPlayer {
    qint64 uid = 0;
    QString img;
    QString nick;
    bool friendsFlag = false;

    [[nodiscard]] static SeatedPlayer parse(const Value& player);
};

/// One table of the senior field, with who sits at it; `flag` is its kind, as `RoomFlag` numbers them.
struct SeniorTable {
    RoomInfo room;
    /// The players seated, and the seats.
    int pc = 0;
    int all = 0;
    int flag = 0;
    std::vector<SeatedPlayer> players;

    [[nodiscard]] static SeniorTable parse(const Value& table);
};

/// The tables of the senior field that share their stakes, shown together under one heading.
struct SeniorGroup {
    Stakes stakes;
    std::vector<SeniorTable> tables;

    [[nodiscard]] static SeniorGroup parse(const Value& group);
};

/// What the hall shows of one field: buy-in groups, or for the senior field groups of single tables.
struct HallRoomData {
    int field = 0;
    std::vector<BuyInGroup> buyInGroups;
    std::vector<SeniorGroup> seniorGroups;
    qint64 online = 0;

    /// Nothing for a reply that is about none of the three fields.
    [[nodiscard]] static std::optional<HallRoomData> parse(const Value& reply);
};

/// Asks for the friends who play in one buy-in group.
struct TraceFriendsQuery {
    int field = 0;
    qint64 minbuyin = 0;
};

/// A friend, and the table at which the friend sits.
struct TracedFriend {
    SeatedPlayer player;
    int lv = 0;
    bool isFemale = false;
    SeniorTable table;
    /// 0 when the server does not say.
    int field = 0;

    [[nodiscard]] static TracedFriend parse(const Value& traced);
};

/// On the bus: the tables of that field could not be fetched.
inline constexpr Event<int> HALL_FIELD_UNAVAILABLE{"HALL_FIELD_UNAVAILABLE"};

} // namespace cardora
