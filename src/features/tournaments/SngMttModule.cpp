/*
 * Answers a refresh event by requesting the points ranking of the given type and publishes the
 * parsed standing in the model under SNG_MTT_DATA, where views can pick it up.
 */
#include "features/tournaments/SngMttModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/match/SngMttVO.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

void SngMttModule::initialize() {
    context().addEventListener(CommandEventNames::GET_SNG_MTT_REFRESH, {this, &SngMttModule::requestRanking});
}

void SngMttModule::requestRanking(int type) {
    // With no user logged in there is no standing to ask for.
    if (!userData())
        return;
    const Callback<> fail{this, [] { Utils::badNetworkHandler(); }};
    httpService().POST({{"mod", "match"}, {"act", "matchPointRank"}, {"type", QString::number(type)}},
                       {this, &SngMttModule::onRanking}, fail, fail);
}

void SngMttModule::onRanking(const QString& reply) {
    const Value ranking = Value::parse(reply);
    // A reply that is no object is dropped silently, leaving the previous standing in the model.
    if (ranking.isObject())
        model().setData(ModelKeys::SNG_MTT_DATA, SngMttVO::parseXML(ranking));
}

} // namespace cardora
