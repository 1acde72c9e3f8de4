#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/world/Deeds.h"

namespace cardora::devserver {

namespace {

constexpr int NONE_LEFT = -1;
constexpr std::chrono::seconds DOUBLE_EXPERIENCE_TIME = std::chrono::hours(4);
constexpr int LONGEST_ANNOUNCEMENT = 500;

Value listProps(const Call& call) {
    Value list = Value::array();
    for (const auto& [kind, count] : call.account.props) {
        if (count > 0) {
            const char* unit = kind == Prop::THROWABLE ? "lần" : "cái";
            list.append(Value::object({{"a", kind}, {"b", count}, {"c", unit}, {"d", true}, {"e", 0}}));
        }
    }
    return list;
}

Value useProp(const Call& call) {
    if (!call.world.spendProp(call.account, call.form.integer("id"))) {
        return result(NONE_LEFT);
    }
    return result(0).set("expire", DOUBLE_EXPERIENCE_TIME.count());
}

Value throwProp(const Call& call) {
    Table* table = call.world.table(call.account.tableId);
    if (!table || !call.world.spendProp(call.account, Prop::THROWABLE)) {
        return result(NONE_LEFT);
    }
    const Seat& thrower = *table->seatOf(call.account.uid);
    table->sendToAll(propPacket(thrower, call.form.integer("hddjId"), call.form.integer("receiverSeatId")));
    ++call.account.state.get<Deeds>().props;
    return result(0);
}

Value speak(const Call& call) {
    const bool isBig = call.form.integer("type") == Push::BIG_LOUDSPEAKER;
    if (!call.world.spendProp(call.account, isBig ? Prop::BIG_LOUDSPEAKER : Prop::SMALL_LOUDSPEAKER)) {
        return result(NONE_LEFT);
    }
    const QString text = call.form.text("content").left(LONGEST_ANNOUNCEMENT);
    call.world.broadcast.tellEverybody(isBig ? Push::BIG_LOUDSPEAKER : Push::SMALL_LOUDSPEAKER,
                                       Value::object({{"nick", call.account.nick}, {"text", text}}));
    ++call.account.state.get<Deeds>().speakers;
    return result(0);
}

} // namespace

void addProps(Site& site) {
    site.operation("user/getUserProps", listProps);
    site.operation("user/useprops", useProp);
    site.operation("user/getUserFun", [](const Call& call) { return call.account.props[Prop::THROWABLE]; });
    site.operation("user/useUserFun", throwProp);
    site.operation("lb/speak", speak);
}

} // namespace cardora::devserver
