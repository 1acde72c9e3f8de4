/*
 * Turns the tournament halls' command events into requests and puts the parsed replies into _data.
 * A tab's list comes from the kept copy when there is one, otherwise from the servers, and either
 * way reaches the hall through setCurrentMatchData(). _currentType ties the asynchronous parts
 * together: it is set before the request goes out, and replies and failures are checked against it
 * when they come back. Signing up takes its own path, from apply() to onApplied(), and may end in
 * another request for the current list.
 */
#include "features/tournaments/MTTHallModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentVO.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/detail/TournamentLookups.h"
#include "features/tournaments/signup/SignUpAnswers.h"
#include "features/tournaments/signup/TournamentApplyPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Clock.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr auto ZH_HANS = u"zh_Hans";

// Read at each sign-up, so a change of language takes effect with the next request.
QString applyAct() {
    return Localization::currentLocaleId() == ZH_HANS ? "applyNew" : "applyNewW";
}

} // namespace

void MTTHallModule::initialize() {
    using Module = MTTHallModule;
    context().addEventListener(CommandEventNames::MTTHALL_GET_MTTLIST, {this, &Module::showList});
    context().addEventListener(CommandEventNames::MTTHALL_REFRESH_LIST, {this, &Module::refreshList});
    context().addEventListener(CommandEventNames::MTTHALL_CLEAR_DATA,
                               {this, [this] { _data.clearDataPool(); }});
    context().addEventListener(CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT, {this, &Module::apply});
    context().addEventListener(CommandEventNames::MATCH_HALL_WATCH_TOURNAMENT,
                               &TournamentLookups::requestDetail);
    context().addEventListener(CommandEventNames::MATCH_HALL_TOURNAMENT_RESULT,
                               &TournamentLookups::requestResult);
    context().addEventListener(CommandEventNames::MATCH_HALL_TRACK_USER, &TournamentLookups::trackUser);
    context().addEventListener(UIEventNames::SHOW_TOURNAMENT_APPLY, &MTTHallModule::showSignUp);
}

// One sign-up at a time, on whichever screen it is asked for.
void MTTHallModule::showSignUp(const Ref<TournamentVO>& tournament) {
    if (!tournament)
        return;
    const auto signUp = keptPopUp<TournamentApplyPopUp>();
    signUp->setData(tournament);
    signUp->open();
}

void MTTHallModule::showList(int type) {
    // Must be set before the request: onList() and onListFailure() drop whatever does not match
    // it, and refreshList() asks again for this type.
    _currentType = type;
    requestMTTList(type);
}

void MTTHallModule::requestMTTList(int type) {
    // A hall that arrives on the stage after the login has ended asks for nothing in the next one's name.
    if (!userData())
        return;
    // A kept list is delivered at once, with no request and no spinner. It is copied into the
    // delivery, so the pool keeps its own.
    if (const auto* kept = _data.getData(type))
        return _data.setCurrentMatchData(make<MttHallList>(MttHallList{type, *kept}));

    _data.setIsLoading(true);
    const Callback<> fail{this, [this, type] { onListFailure(type); }};
    httpService().POST({{"mod", "match"}, {"act", "listNew"}, {"type", type}}, {this, &MTTHallModule::onList},
                       fail, fail);
}

void MTTHallModule::onList(const QString& reply) {
    const Value list = Value::parse(reply);
    // A list without its type cannot be told from another tab's.
    if (!list.isObject() || !list["type"].number()) {
        // The spinner has to end here as well, and an empty list is delivered in place of the
        // unreadable one.
        _data.setIsLoading(false);
        return _data.setCurrentMatchData(make<MttHallList>());
    }
    // The player has changed tab meanwhile.
    const int listType = list["type"].toInt();
    // Goes by the type written in the reply, not the one asked for. If the player opens type 1 and
    // then type 2, the late reply for 1 finds 2 here and is neither kept nor shown.
    if (listType != _currentType)
        return;

    _data.setIsLoading(false);
    RecordList<TournamentVO> runs;
    for (const Value& run : list["list"].items())
        runs.push_back(TournamentVO::parseObject(run));
    // Stored before the next line moves the records out of runs; the other way round, an empty
    // list would be kept.
    _data.storeData(listType, runs, MTTHallData::VALID_TIME);
    _data.setCurrentMatchData(make<MttHallList>(MttHallList{listType, std::move(runs)}));
}

// A failure of the tab shown ends its spinner; that of a tab left meanwhile says nothing.
void MTTHallModule::onListFailure(int type) {
    if (type != _currentType)
        return;
    _data.setIsLoading(false);
    Utils::badNetworkHandler();
}

void MTTHallModule::refreshList() {
    if (FrameworkGlobal::activeScreenID() != ScreenNames::MTTHall)
        return;
    const Duration now = Clock::now();
    // The first star reaches the login's value, the second the optional inside it, which is empty
    // before the first refresh. After a refresh at 5000 ms, a call at 5600 ms is dropped and one
    // at 6000 ms goes through.
    if (*_lastRefresh && now - **_lastRefresh < DISTANCE_TIME)
        return;
    // Dropped calls leave the time alone, so a steady stream of them still gets one refresh
    // through per interval.
    _lastRefresh = now;
    requestMTTList(_currentType);
}

void MTTHallModule::apply(const TournamentApplication& application) {
    const Callback<> fail{this, [] { Utils::badNetworkHandler(); }};
    httpService().POST(
        {{"mod", "match"},
         {"act", applyAct()},
         {"mid", application.mid},
         {"time", application.time},
         {"payType", int(application.payType)},
         {"push", application.push}},
        {this, [this, payType = application.payType](const QString& reply) { onApplied(reply, payType); }},
        fail, fail);
}

void MTTHallModule::onApplied(const QString& reply, TournamentApplication::PayType payType) {
    // A blank reply ends the matter silently, whereas text that does not parse to an object is
    // reported as a network failure.
    if (reply.trimmed().isEmpty())
        return;
    const Value answer = Value::parse(reply);
    if (!answer.isObject())
        return Utils::badNetworkHandler();

    // A ticket spent is told by no push: the halls' count follows the props list.
    if (payType == TournamentApplication::INVITATION && SignUpAnswers::isSignedUp(answer))
        context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
    const SignUpAnswer result = SignUpAnswers::act(answer);
    if (result == SignUpAnswer::RELOAD_LIST)
        requestMTTList(_currentType);
}

} // namespace cardora
