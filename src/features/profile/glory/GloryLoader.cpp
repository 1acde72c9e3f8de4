/*
 * Asks the server for the achievements and the statistics, and puts what comes back into the model
 * for its watchers. Each load first clears the old data, then posts a request; the answer is
 * parsed and published, while a failed request or an unreadable answer publishes the error text
 * under the same key. The statistics reply is kept whole, so a change of scope shows other
 * counters from it without a new request.
 */
#include "features/profile/glory/GloryLoader.h"

#include "domain/ModelKeys.h"
#include "features/profile/glory/data/GloryGroup.h"
#include "features/profile/glory/data/GloryList.h"
#include "features/profile/glory/statistics/StatisticsGroup.h"
#include "features/profile/glory/statistics/StatisticsReport.h"
#include "features/profile/glory/statistics/StatisticsTable.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"

namespace cardora {

namespace {

constexpr int GLORY_LIST_DELAY_FRAMES = 3;
// The reply's key for each scope, found by the scope's index: scope 0 reads "a", scope 2 reads
// "c".
constexpr char SCOPES[] = "abcdefg";

QString requestError() {
    return Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
}

void showGloryList(RecordList<GloryGroup> groups) {
    model().setData(ModelKeys::USER_GLORY_LIST, std::move(groups));
}

/// The groups, built at the first fill of the run and cleared for every later one.
RecordList<StatisticsGroup> getClearedStatGroupData() {
    // The groups stay in the model between loads, so the last counters have to be cleared before
    // fill writes new ones.
    if (model().hasData(ModelKeys::USER_STAT_WINDOW_INFO)) {
        auto groups = model().getData(ModelKeys::USER_STAT_WINDOW_INFO);
        StatisticsTable::clear(groups);
        return groups;
    }
    auto groups = StatisticsTable::build();
    model().setData(ModelKeys::USER_STAT_WINDOW_INFO, groups);
    return groups;
}

void setStatWindowData(const Value& counters) {
    auto groups = getClearedStatGroupData();
    StatisticsTable::fill(groups, counters);
    model().setData(ModelKeys::USER_STAT_INFO_DISPLAYING, std::move(groups));
}

} // namespace

// Asks afresh on every call, whatever the model already holds.
void GloryLoader::loadGloryIfNeeded() {
    model().clearData(ModelKeys::USER_GLORY_LIST);
    httpService().POST({{"mod", "user"}, {"act", "GetUserChengJiu"}},
                       {this, &GloryLoader::loadUserGloryCallback}, &GloryLoader::defaultGloryErrorHandler,
                       &GloryLoader::defaultGloryErrorHandler);
}

void GloryLoader::loadStatIfNeeded() {
    model().clearData(ModelKeys::USER_STAT_INFO);
    model().clearData(ModelKeys::USER_STAT_INFO_DISPLAYING);
    httpService().POST({{"mod", "user"}, {"act", "getPokerStat"}}, {this, &GloryLoader::loadStatCallback},
                       &GloryLoader::defaultStatErrorHandler, &GloryLoader::defaultStatErrorHandler);
}

void GloryLoader::onCountPageStatTimeChange(int scope) {
    // The choice is stored before the report is looked for, so one made while the request is still
    // running is applied when the answer arrives.
    _statTimescopeSelectedIndex = scope;
    if (const auto info = model().getData(ModelKeys::USER_STAT_INFO))
        setStatData(*info, scope);
}

void GloryLoader::loadUserGloryCallback(const QString& text) {
    // An answer that cannot be read fails as a lost one does, so that the page never waits for ever.
    const Value states = Value::parse(text);
    if (states.isAbsent())
        return defaultGloryErrorHandler();
    const auto groups = GloryList::groups(Localization::getXml("XML_RESOURCE.GLORY_LIST"), states);
    // The list reaches the model three frames after the answer, an error text at once.
    taskExecutor().callLater(Callback<RecordList<GloryGroup>>(&showGloryList), GLORY_LIST_DELAY_FRAMES,
                             groups);
}

void GloryLoader::loadStatCallback(const QString& text) {
    const Value reply = Value::parse(text);
    if (reply.isAbsent())
        return defaultStatErrorHandler();
    const auto info = make<StatisticsReport>(StatisticsReport{reply});
    model().setData(ModelKeys::USER_STAT_INFO, info);
    setStatData(*info, _statTimescopeSelectedIndex);
}

void GloryLoader::setStatData(const StatisticsReport& info, int scope) {
    // A reply that counts as the number 0 is shown as a failed request.
    if (info.reply.number() == 0) {
        model().setData(ModelKeys::USER_STAT_INFO_DISPLAYING, requestError());
        return;
    }
    // The array's size counts the closing zero of the string: it is 8 for seven letters, so scopes
    // 0 to 6 pass and 7 is refused.
    if (scope < 0 || scope >= int(std::size(SCOPES)) - 1)
        return;
    if (const Value& counters = info.reply[QString(QChar(SCOPES[scope]))]; !counters.isAbsent())
        setStatWindowData(counters);
}

void GloryLoader::defaultGloryErrorHandler() {
    model().setData(ModelKeys::USER_GLORY_LIST, requestError());
}

void GloryLoader::defaultStatErrorHandler() {
    model().setData(ModelKeys::USER_STAT_INFO_DISPLAYING, requestError());
}

} // namespace cardora
