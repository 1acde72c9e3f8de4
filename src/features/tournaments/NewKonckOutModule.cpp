#include "features/tournaments/NewKonckOutModule.h"

#include "domain/CommandEventNames.h"
#include "domain/match/NewKnockoutVO.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr auto NO_LIST = "0";

} // namespace

void NewKonckOutModule::initialize() {
    context().addEventListener(CommandEventNames::NEWKNOCKOUT_REFRESH,
                               {this, &NewKonckOutModule::requestList});
}

void NewKonckOutModule::requestList() {
    // A hall that arrives on the stage after the login has ended asks for nothing in the next one's name.
    if (!userData())
        return;
    _data->setIsLoading(true);
    const Callback<> fail{this, &NewKonckOutModule::onFailure};
    httpService().POST({{"mod", "sng"}, {"act", "sngList"}}, {this, &NewKonckOutModule::onList}, fail, fail);
}

void NewKonckOutModule::onList(const QString& reply) {
    _data->setIsLoading(false);
    const Value list = reply.trimmed() == NO_LIST ? Value() : Value::parse(reply);
    auto delivery = make<KnockoutHallList>();
    if (list.isObject()) {
        delivery->tab = KnockoutHallList::MATCH_KNOCKOUT;
        for (const Value& tier : list["sng"].items())
            delivery->data.push_back(NewKnockoutVO::parseOBJ(tier));
    }
    _data->setCurrentMatchData(std::move(delivery));
}

// The hall would otherwise spin and refuse touches until some later reply.
void NewKonckOutModule::onFailure() {
    _data->setIsLoading(false);
    Utils::badNetworkHandler();
}

} // namespace cardora
