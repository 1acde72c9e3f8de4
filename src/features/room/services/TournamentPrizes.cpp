/*
 * Claims the prize when the player is knocked out of a tournament, and posts contact details for a
 * prize. A claim travels by value through requestReward() and onReward(), carrying its run and its
 * remaining attempts, while the result it refers to is shared, filled in from the reply and then
 * sent on as an event.
 */
#include "features/room/services/TournamentPrizes.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/match/MatchUserOutData.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/LoginSuccData.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr int REWARD_ATTEMPTS = 5;

void addReward(MatchUserOutData& elimination, const Value& reward) {
    elimination.reward = reward["desc"].toString();
    const Value& goods = reward["goods_reward"];
    // A goods entry of zero means no goods, even where the value itself would pass as truthy.
    elimination.hasGoods = goods.isTruthy() && goods.number() != 0;
    if (elimination.hasGoods) {
        // The goods go in front: "Phone" and "500 chips" become "Phone + 500 chips".
        elimination.reward.prepend(reward["goods_rwd_desc"].toString() + " + ");
        elimination.email = reward["email"].toString();
    }
    if (const int propsId = reward["props"].toInt(); propsId != 0)
        elimination.propsId = propsId;
}

void onContactSent(const QString& reply) {
    if (Value(reply.trimmed()).number() != 1) {
        Utils::showTopTipById("ROOM.TOURNAMENT_RESULT_CONTACT_CONFIRM");
        return;
    }
    context().dispatchEventWith(UIEventNames::TOURNAMENT_SEND_EMAIL_SUCC);
    Utils::showTopTipById("ACTIVITY.ACT_WHEEL_REWARD_MESSAGE_SUBMIT_SUCCED");
}

void sendContact(const TournamentContact& contact) {
    const IHttpService::Params request{
        {"mod", "match"},           {"act", "email"},         {"mid", contact.run.mid},
        {"time", contact.run.time}, {"email", contact.email}, {"tel", contact.tel},
    };
    httpService().POST(request, &onContactSent, &Utils::badNetworkHandler);
}

} // namespace

TournamentPrizes::TournamentPrizes() {
    context().addEventListener(CommandEventNames::ROOM_USER_OUT_T, {this, &TournamentPrizes::onEliminated});
    context().addEventListener(CommandEventNames::TOURNAMENT_SEND_EMAIL_DATA, &sendContact);
}

// A result is taken at a tournament's table only, for the run that it names, which ends with that table; its
// prize is asked for once.
void TournamentPrizes::onEliminated(const MatchUserOutData& elimination) {
    const auto& table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    const TournamentData chosen = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    const auto* tournament = std::get_if<Ref<TournamentVO>>(&chosen);
    // Each pointer is tested before it is followed, so the order matters; get_if gives null when
    // the variant holds another alternative.
    if (!table || table->roomType != LoginSuccData::ROOM_TYPE_TOURNAMENT || !tournament || !*tournament ||
        (*tournament)->mid == 0)
        return;
    const TournamentRun run{(*tournament)->mid, (*tournament)->time};
    // For a run already in the set, insert() returns false in second, so a repeated event stops
    // here. The run is marked before the request, which also covers events that arrive while the
    // reply is awaited.
    if (!_claimedRuns->insert({run.mid, run.time}).second)
        return;
    // The event's data is copied, since the reply comes after this listener has returned.
    requestReward({run, make<MatchUserOutData>(elimination), REWARD_ATTEMPTS});
}

void TournamentPrizes::requestReward(Claim claim) {
    if (claim.attemptsLeft == 0) {
        Utils::badNetworkHandler();
        return;
    }
    // Taken off before the lambdas copy the claim, so each retry starts with one less. Failures
    // and empty replies share the five attempts, and the call that finds 0 reports the network
    // error.
    --claim.attemptsLeft;
    const IHttpService::Params request{
        {"mod", "match"},
        {"act", "reward"},
        {"mid", claim.run.mid},
        {"time", claim.run.time},
        {"rank", claim.elimination->ranking},
    };
    httpService().POST(request, {this, [this, claim](const QString& reply) { onReward(claim, reply); }},
                       {this, [this, claim] { requestReward(claim); }});
}

void TournamentPrizes::onReward(const Claim& claim, const QString& reply) {
    if (reply.isEmpty()) {
        requestReward(claim);
        return;
    }
    const Value reward = Value::parse(reply);
    if (!reward.isObject()) {
        Utils::badNetworkHandler();
        return;
    }
    // Without a desc the result goes out unchanged, so listeners still get the elimination itself.
    if (reward.has("desc"))
        addReward(*claim.elimination, reward);
    context().dispatchEventWith(CommandEventNames::ROOM_TOURNAMENT_OUT_RESULT, *claim.elimination);
}

} // namespace cardora
