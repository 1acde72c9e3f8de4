#include "devserver/features/DoubleExperience.h"
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/world/Deeds.h"

namespace cardora::devserver {

namespace {

constexpr int NONE_LEFT = -1;
constexpr int LONGEST_ANNOUNCEMENT = 500;

/// The props held, and a double-experience card in use with the time that it has left, even as the last.
Value listProps(const Call& call) {
    Value list = Value::array();
    const qint64 cardLeft = experienceCardLeft(call.world, call.account);
    for (const auto& [kind, count] : call.account.props()) {
        const qint64 left = kind == Prop::DOUBLE_EXPERIENCE ? cardLeft : 0;
        if (count > 0 || left > 0) {
            const char* unit = kind == Prop::THROWABLE ? "lần" : "cái";
            list.append(Value::object({{"a", kind}, {"b", count}, {"c", unit}, {"d", true}, {"e", left}}));
        }
    }
    return list;
}

Value useProp(const Call& call) {
    const int kind = call.form.integer("id");
    if (!call.world.spendProp(call.account, kind)) {
        return result(NONE_LEFT);
    }
    const qint64 left = kind == Prop::DOUBLE_EXPERIENCE ? useExperienceCard(call.world, call.account) : 0;
    return result(0).set("expire", left);
}

/// Tells the table of the throw, at once or as late as the settings have the room server lag; a table gone
/// meanwhile hears nothing.
void echoThrow(World& world, const Table& table, const Packet& thrown) {
    const Duration lag = world.settings.propEchoAfter;
    if (lag <= Duration::zero()) {
        table.sendToAll(thrown);
        return;
    }
    world.scheduler.after(lag, [&world, tableId = table.id(), thrown] {
        if (const Table* stillThere = world.table(tableId)) {
            stillThere->sendToAll(thrown);
        }
    });
}

/// Only a seated player throws: a watcher of the table has no seat to throw from.
Value throwProp(const Call& call) {
    Table* table = call.world.table(call.account.tableId);
    const Seat* thrower = table ? table->seatOf(call.account.uid) : nullptr;
    if (!thrower || !call.world.spendProp(call.account, Prop::THROWABLE)) {
        return result(NONE_LEFT);
    }
    echoThrow(call.world, *table,
              propPacket(*thrower, call.form.integer("hddjId"), call.form.integer("receiverSeatId")));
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
    site.operation("user/getUserFun", [](const Call& call) { return call.account.prop(Prop::THROWABLE); });
    site.operation("user/useUserFun", throwProp);
    site.operation("lb/speak", speak);
}

} // namespace cardora::devserver
