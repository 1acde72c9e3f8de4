/*
 * Posts lookups to the HTTP service and turns the replies into model writes or an event. Detail
 * and result differ only in the act they send and share one reply handler, which writes the
 * figures first and the players second. When such a lookup fails or brings nothing, both keys are
 * still written, with empty values, so that whoever watches them gets an answer. Tracking a player
 * leaves the model alone and, when a table is found, dispatches the event that enters it.
 */
#include "features/tournaments/detail/TournamentLookups.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/match/TournamentRun.h"
#include "domain/match/TournamentUserVO.h"
#include "domain/room/RoomInfo.h"
#include "features/tournaments/data/TournamentDetail.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"
#include "util/Utils.h"

#include <QRegularExpression>

namespace cardora::TournamentLookups {

namespace {

void publish(TournamentDetail detail, RecordList<TournamentUserVO> players) {
    model().setData(ModelKeys::TOURNAMENT_DETAIL_DATA, make<TournamentDetail>(std::move(detail)));
    model().setData(ModelKeys::TOURNAMENT_USER_DATA, std::move(players));
}

// Whatever went wrong, the spinners end and no earlier run's rows stay.
void publishNothing() {
    publish({}, {});
}

void onFailure() {
    Utils::badNetworkHandler();
    publishNothing();
}

void onDetail(const QString& reply) {
    // A blank reply counts as having no data, so the lists are emptied without calling the network
    // error handler, unlike a reply that cannot be parsed.
    if (reply.trimmed().isEmpty())
        return publishNothing();
    const Xml document = Xml::parse(reply.toUtf8());
    if (!document)
        return onFailure();

    RecordList<TournamentUserVO> players;
    const std::vector<Xml> rows = document.children("plr");
    // Each row is parsed together with its place in the document, counted from 0.
    for (int position = 0; position < std::ssize(rows); ++position)
        players.push_back(TournamentUserVO::parseXML(rows[position], position));
    publish(TournamentDetail::parse(document.child("detail")), std::move(players));
}

void postLookup(const char* act, const TournamentRun& run) {
    httpService().POST({{"mod", "match"}, {"act", act}, {"mid", run.mid}, {"time", run.time}}, &onDetail,
                       &onFailure, &onFailure);
}

void trackFailed() {
    Utils::showTopTipById("HALL.TOURNAMENT_TRACK_ERROR");
}

bool startsWithNumber(const QString& reply) {
    // Blanks and a sign may come before the digit: "-1" and " 3" match, while "<table>" does not.
    static const QRegularExpression number(R"(^\s*[-+]?\d)");
    return number.match(reply).hasMatch();
}

void onTrack(const QString& reply) {
    // A reply that opens with a number is a refusal and not a document, so it is sorted out before
    // the XML parser sees it.
    if (startsWithNumber(reply))
        return trackFailed();
    const Xml document = Xml::parse(reply.toUtf8());
    if (!document)
        return trackFailed();
    const Xml table = document.child("table");
    if (!table)
        return;

    const RoomInfo found{.tid = Value(table.child("tid").text()).toInt(),
                         .ip = table.child("ip").text(),
                         .port = Value(table.child("port").text()).toInt()};
    // A usable table id is 1 or more; anything lower ends in the tip, and no event is sent for it.
    if (found.tid <= 0)
        return trackFailed();
    context().dispatchEventWith(CommandEventNames::MATCH_HALL_ENTER_ROOM, found);
}

} // namespace

void requestDetail(const TournamentRun& run) {
    postLookup("detail", run);
}

void requestResult(const TournamentRun& run) {
    postLookup("rank", run);
}

void trackUser(int uid) {
    httpService().POST({{"mod", "match"}, {"act", "track"}, {"trackUid", uid}}, &onTrack,
                       &Utils::badNetworkHandler, &Utils::badNetworkHandler);
}

} // namespace cardora::TournamentLookups
