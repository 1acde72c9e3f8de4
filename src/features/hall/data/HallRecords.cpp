/*
 * Turns the server's replies about the hall into plain records. `HallRoomData::parse` is the entry
 * for a field's tables and hands each level of the reply to the record below it, from group to
 * table to player. `TracedFriend::parse` reuses the player and table records for the friends
 * query. List entries that are not objects are skipped.
 */
#include "features/hall/data/HallRecords.h"

#include "platform/core/Value.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

constexpr int FEMALE = 1;

QString joined(qint64 first, QChar separator, qint64 second) {
    return Formatter::formatBigNumber(first) + separator + Formatter::formatBigNumber(second);
}

// `extra` hands down what an item does not carry itself, such as the field of a buy-in group.
template <class Record, class... Extra>
std::vector<Record> parseAll(const Value& list, Extra... extra) {
    std::vector<Record> records;
    for (const Value& item : list.items()) {
        if (item.isObject())
            records.push_back(Record::parse(item, extra...));
    }
    return records;
}

/// A group that names no tables is none; one whose tables the filters take away still shows its heading.
std::vector<SeniorGroup> parseSeniorGroups(const Value& list) {
    std::vector<SeniorGroup> groups;
    for (const Value& group : list.items()) {
        if (group.isObject() && group["tables"].exists())
            groups.push_back(SeniorGroup::parse(group));
    }
    return groups;
}

} // namespace

// Filled by position. All four are `qint64`, so a change of order in the struct would compile and
// silently swap amounts.
Stakes Stakes::parse(const Value& group) {
    return {group["minb"].toLong(), group["maxb"].toLong(), group["sb"].toLong(), group["bb"].toLong()};
}

QString Stakes::buyInText(QChar separator) const {
    return joined(minb, separator, maxb);
}

QString Stakes::blindsText() const {
    return joined(sb, '/', bb);
}

BuyInGroup BuyInGroup::parse(const Value& group, int field) {
    return {Stakes::parse(group), group["setId"].toInt(), group["friendsFlag"].toInt() == 1, field};
}

SeatedPlayer SeatedPlayer::parse(const Value& player) {
    return {player["uid"].toLong(), player["img"].toString(), player["nick"].toString(),
            player["friendsFlag"].toInt() == 1};
}

SeniorTable SeniorTable::parse(const Value& table) {
    return {RoomInfo::parse(table), table["pc"].toInt(), table["all"].toInt(), table["flag"].toInt(),
            parseAll<SeatedPlayer>(table["players"])};
}

SeniorGroup SeniorGroup::parse(const Value& group) {
    return {Stakes::parse(group), parseAll<SeniorTable>(group["tables"])};
}

// Only 2, 3 and 4 are accepted, so a reply about field 0 or 5 gives nothing. One of the two lists
// is filled, depending on the field, and the other stays empty.
std::optional<HallRoomData> HallRoomData::parse(const Value& reply) {
    HallRoomData data{.field = reply["field"].toInt(), .online = reply["allonline"].toLong()};
    if (data.field < FIELD_2 || data.field > FIELD_4)
        return std::nullopt;

    if (data.field == FIELD_4)
        data.seniorGroups = parseSeniorGroups(reply["tablelist"]);
    else
        data.buyInGroups = parseAll<BuyInGroup>(reply["tablelist"], data.field);
    return data;
}

// The friend's object is flat: the player, the table and the friend's own values are all read from
// the same level.
TracedFriend TracedFriend::parse(const Value& traced) {
    return {SeatedPlayer::parse(traced), traced["lv"].toInt(), traced["sex"].toInt() == FEMALE,
            SeniorTable::parse(traced), traced["field"].toInt()};
}

} // namespace cardora
