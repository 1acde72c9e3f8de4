/*
 * Posts the player's prop commands to the server and stores what the replies say in the model. The
 * prop list is filtered, then yields the ticket count, and is then stored for its watchers. The
 * two commands that use a prop share one request but differ in how they read the reply.
 */
#include "features/room/services/PropService.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/HddjData.h"
#include "domain/store/Props.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

/// The server also lists props of other clients, which this one can neither show nor use.
constexpr std::array KNOWN_KINDS{1, 2, 3, 6, 7, 8, 30, 32, 77, 100};

// An empty reply keeps the last count; white space around the number is cut off before it is read.
void onThrowableCount(const QString& reply) {
    if (!reply.isEmpty())
        model().setData(ModelKeys::USER_HDDJ_NUMBER, Value(reply.trimmed()).toInt());
}

void throwProp(const PropThrow& prop) {
    // During the tutorial a throw is dropped before any request is made.
    if (isTutoriaRunning())
        return;
    httpService().POST({
        {"mod", "user"},
        {"act", "useUserFun"},
        {"hddjId", prop.hddjId},
        {"selfSeatId", prop.sendSeatId},
        {"receiverSeatId", prop.sendedSeatId},
    });
}

// The key "a" is also read in onProps() to filter the list, so both places must agree on it.
Ref<UserProp> parseProp(const Value& prop) {
    return make<UserProp>(UserProp{
        .kind = prop["a"].toInt(),
        .count = prop["b"].toInt(),
        .unit = prop["c"].toString(),
        .inUse = prop["d"].isTruthy(),
        .secondsLeft = prop["e"].toInt(),
        .pictureUrl = prop["f"].toString(),
    });
}

/// The list is the server's whole account of what the player holds, so a kind that it leaves out is none:
/// the tournament halls' count of tickets follows it after every claim and paid sign-up.
void takeTickets(const RecordList<UserProp>& props) {
    const auto user = userData();
    if (!user)
        return;
    // The projection compares each prop's kind. Only the first match counts: entries with 3 and 2
    // tickets would give 3, not 5.
    const auto card =
        std::ranges::find(props, INVITATION_CARD_KIND, [](const auto& prop) { return prop->kind; });
    user->set("ticket", card == props.end() ? 0 : (*card)->count);
}

void onProps(const QString& reply) {
    const Value list = Value::parse(reply);
    // A reply that is no array changes nothing, whereas an empty array is a real answer: it sets
    // the tickets to 0 and stores an empty list.
    if (!list.isArray())
        return;
    RecordList<UserProp> props;
    for (const Value& prop : list.items()) {
        if (std::ranges::count(KNOWN_KINDS, prop["a"].toInt()) > 0)
            props.push_back(parseProp(prop));
    }
    // Must come before the move below, which gives props away. It sees the filtered list, so
    // INVITATION_CARD_KIND has to be among KNOWN_KINDS, or the count would be 0.
    takeTickets(props);
    model().setData(ModelKeys::ROOM_USER_PROP_DATA, std::move(props));
}

void loadProps() {
    httpService().POST({{"mod", "user"}, {"act", "getUserProps"}}, &onProps);
}

/// A reply that does not say that it went well has failed.
int resultOf(const Value& use) {
    return use["ret"].toInt(-1);
}

void onExpCardUsed(const QString& reply) {
    if (const Value use = Value::parse(reply); use.isObject())
        model().setData(ModelKeys::ROOM_USE_EXP_CARD_DATA,
                        make<ExpCardUse>(resultOf(use), use["expire"].toInt()));
}

void onPropUsed(const QString& reply) {
    const Value use = Value::parse(reply);
    if (!use.isObject())
        return;
    const WebPageRequest page{use["url"].toString(), use["tage"].toInt(), use["full"].toInt() == 1};
    // The result is stored for a failed use too, with -1 when ret is missing, so watchers can tell
    // failure from success.
    model().setData(ModelKeys::ROOM_USER_ONE_PROP_DATA, make<PropUse>(resultOf(use), page));
}

void useProp(int propId, const HttpResultCallback& onReply) {
    httpService().POST({{"mod", "user"}, {"act", "useprops"}, {"id", propId}}, onReply);
}

} // namespace

PropService::PropService() {
    using namespace CommandEventNames;
    context().addEventListener(GET_USER_HDDJ_NUMBER, {this, [] { loadThrowableCount(); }});
    context().addEventListener(ROOM_BROADCAST_SEND_HDDJ,
                               {this, [](const PropThrow& prop) { throwProp(prop); }});
    context().addEventListener(ROOM_GET_USER_PROPS, {this, [] { loadProps(); }});
    context().addEventListener(ROOM_USE_EXP_CARD,
                               {this, [](int propId) { useProp(propId, &onExpCardUsed); }});
    context().addEventListener(USE_PROPS, {this, [](int propId) { useProp(propId, &onPropUsed); }});
}

void PropService::loadThrowableCount() {
    httpService().POST({{"mod", "user"}, {"act", "getUserFun"}}, &onThrowableCount,
                       &Utils::badNetworkHandler);
}

} // namespace cardora
