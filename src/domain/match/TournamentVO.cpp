/*
 * Builds tournament records from two reply formats, a keyed object and an XML element. Both end in
 * one shared reader, which copies the fields, notes the arrival time and derives the status. The
 * object form then adds rebuys and the leaders, neither of which affects the status.
 */
#include "domain/match/TournamentVO.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora {

namespace {

Ref<TournamentVO> parseCommonFields(const Value& fields) {
    auto run = make<TournamentVO>();
    run->mid = fields["mid"].toInt();
    run->time = fields["time"].toLong();
    run->startTime = fields["st"].toString();
    run->ip = fields["ip"].toString();
    run->port = fields["port"].toInt();

    run->reward = fields["pic"].toString();
    run->detailedReward = fields["drew"].toString();
    run->describe = fields["wmdec"].toString();
    run->img = fields["img"].toString();
    run->matchType = fields["mtype"].toInt();
    run->allNumber = fields["num"].toInt();
    run->isWM = fields["iswm"].toInt() != 0;
    run->isLight = fields["lig"].toInt() == 1;

    run->buyInType = TournamentVO::BuyIn{fields["am"].toInt()};
    run->chipBuyIn = Amount::of(fields["chips"]);
    run->mirrunBuyIn = fields["mirrun"].toLong();
    run->scoreBuyIn = fields["point"].toLong();
    // The invitation cards that the run takes, which its tile shows as its fee.
    run->ticketBuyIn = fields["ticket"].toLong();
    run->oldBuyIn = fields["obi"].toString();
    run->nowBuyIn = fields["nbi"].toString();

    run->isApply = fields["bm"].toInt() != 0;
    run->isEnd = fields["isend"].toInt() != 0;
    run->hasResult = fields["hasReuslt"].toInt() == 1;
    run->remainTime = Seconds(fields["rt"].toNumber());
    run->remainStartTime = Seconds(fields["rit"].toNumber());
    run->listedAt = Clock::now();
    // Must follow the flags and both remaining times, because the status is worked out from them.
    run->setStatus();
    return run;
}

} // namespace

Ref<TournamentVO> TournamentVO::parseObject(const Value& object) {
    auto run = parseCommonFields(object);
    run->isSupportRebuy = object["isSupportRebuy"].toInt() != 0;
    // The server has no key for add-ons: they come with rebuys.
    run->isSupportAddon = run->isSupportRebuy;
    for (const Value& player : object["playerArr"].items()) {
        run->playerArr.push_back(
            {player["uid"].toInt(), player["url"].toString(), player["name"].toString()});
    }
    return run;
}

Ref<TournamentVO> TournamentVO::parseXML(const Xml& element) {
    // Child elements are flattened into a keyed object so that the shared reader can serve XML
    // too; rebuy, add-on and leaders keep their defaults.
    Value fields = Value::object();
    for (const Xml& child : element.children()) {
        fields.set(child.name(), child.text());
    }
    return parseCommonFields(fields);
}

void TournamentVO::setStatus() {
    const bool hasStarted = remainStartTime <= 0s;
    const bool isEntryOpen = remainTime <= 0s;
    // The order of the tests matters. A signed-up player with 120 s until entry gets `SIGNED_UP`,
    // even if the start has passed. With entry at 0 s and the start 300 s away, the result is
    // `ENTRY_OPEN`; once the start reaches 0 s, it is `RUNNING`.
    if (!isEnd && isApply && !isEntryOpen) {
        status = Status::SIGNED_UP;
    } else if (isEnd && hasResult) {
        status = Status::FINISHED;
    } else if (hasStarted) {
        status = Status::RUNNING;
    } else if (isApply && isEntryOpen) {
        status = Status::ENTRY_OPEN;
    } else {
        status = Status::SIGN_UP;
    }
}

} // namespace cardora
