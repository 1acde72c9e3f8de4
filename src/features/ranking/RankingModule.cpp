/*
 * Fetches the world and friends rankings, keeps a standing for each scope and measure, and
 * publishes the one that the chosen tabs point at. Replies only update the held standings;
 * publish() alone copies rows, place and sentence to where the window reads them. The two replies
 * may come in either order, so the sentence on friend achievements, which needs both, is tried
 * again after each. Everything held belongs to one login.
 */
#include "features/ranking/RankingModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/social/RankingTabs.h"
#include "domain/social/RankingVO.h"
#include "features/ranking/data/FriendRanking.h"
#include "features/ranking/data/RankingSentences.h"
#include "features/ranking/popup/RankingPopUp.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "ui/pages/PageTabGroupData.h"
#include "util/Formatter.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

using namespace CommandEventNames;
using Measure = RankingVO::Measure;
using RankingSentences::Scope;

// Has to match the size of Standings and the number of entries in WORLD_PARTS, as one index runs
// through all of them.
constexpr int MEASURES = 3;
// The index of the friends tab at the top; publish() treats any other value as the world scope.
constexpr int FRIENDS_SCOPE = 1;
/// The parts of the world reply, in the order of the measures.
constexpr const char* WORLD_PARTS[MEASURES] = {"money", "exp", "achi"};
constexpr auto MY_RANKING = "my_ranking_display";
constexpr auto MY_RANKING_DESC = "my_ranking_desc_display";

/// The friends come as an array or as an object; anything else is no answer, and changes nothing.
bool isList(const Value& reply) {
    return reply.isArray() || reply.isObject();
}

/// The rows of an array, or the members of an object.
std::vector<Value> entriesOf(const Value& reply) {
    if (reply.isArray())
        return reply.items();
    std::vector<Value> entries;
    for (const auto& member : reply.members())
        entries.push_back(member.second);
    // The member names are dropped; only the values become rows.
    return entries;
}

RecordList<RankingVO> rowsOf(const std::vector<Value>& entries, Measure measure) {
    RecordList<RankingVO> rows;
    rows.reserve(entries.size());
    for (const Value& entry : entries)
        rows.push_back(make<RankingVO>(entry, measure));
    return rows;
}

// Clamps the index before the cast, so that -1 gives the first measure and 7 the last, and the
// result can index a Standings array.
Measure measureAt(int index) {
    return static_cast<Measure>(std::clamp(index, 0, MEASURES - 1));
}

/// The sentence on the gap to the friend that the player is measured against, who may be the player.
QString friendDesc(const RankingVO& compared, Measure measure, int achievements) {
    const auto user = userData();
    if (!user)
        return {};
    // The player's chips and level come from the user record, but achievements are not read from
    // there and have to be passed in.
    qint64 own = achievements;
    if (measure == Measure::Chips)
        own = user->money();
    else if (measure == Measure::Level)
        own = user->level();
    const QString gap = Formatter::formatCount(FriendRanking::measureOf(compared, measure) - own);
    // The player stands directly below the friend compared with: a friend at place 4 puts the
    // player at 5. If the row compared with is the player's own, the player is first.
    const int ownPlace = compared.uid == user->uid() ? 1 : compared.friendRanking + 1;
    return RankingSentences::formateEnc(gap, compared.friendRanking, ownPlace, measure, Scope::Friends);
}

} // namespace

void RankingModule::initialize() {
    context().addEventListener(USER_LOGGED_IN, {this, &RankingModule::onUserLoggedIn});
    context().addEventListener(OPEN_RANKING_POP_UP, {this, &RankingModule::openPopUp});
    context().addEventListener(RANKING_PAGE_TAB_CHANGE, {this, &RankingModule::rankingTabChangeHandler});
    context().addEventListener(RANKING_PAGE_TOP_TAB_CHANGE,
                               {this, &RankingModule::rankingTopTabChangeHandler});
}

// The world ranking is requested at login too, because it brings the player's achievement count,
// which the friends ranking needs.
void RankingModule::onUserLoggedIn() {
    refreshAllRankingData();
    cacheFriendList();
}

// Makes the window on first use and keeps it for the rest of the login, so later openings reuse
// it.
RankingPopUp& RankingModule::popUp() {
    if (!*_popUp) {
        _popUp = make<RankingPopUp>(
            Localization::getText("RANKING.RANKING_POPUP_TITLE"),
            std::vector{PageTabGroupData({}, Localization::getArray("RANKING.RANKING_TAB_ITEM"))});
    }
    return **_popUp;
}

// An opening without a tab, as the main page's, starts on the chips.
void RankingModule::openPopUp(std::optional<int> leftTab) {
    // Both rankings are requested anew at each opening, and the window appears without waiting for
    // the replies.
    refreshAllRankingData();
    refreshFriendRankingData();
    popUp().setCurrentTab(leftTab.value_or(0));
    popUp().show();
}

void RankingModule::refreshAllRankingData() {
    // Clears only what is on show. The standings in _login stay, so a tab change before the reply
    // can still publish the earlier rows.
    model().clearData(ModelKeys::RANKING_LIST_DISPLAY);
    if (const auto user = userData()) {
        // Emptied along with the rows, so that an old place does not stand beside an empty list.
        user->set(MY_RANKING, QString());
        user->set(MY_RANKING_DESC, QString());
    }
    httpService().POST({{"mod", "rank"}, {"act", "main"}}, {this, &RankingModule::onRefreshRankingDataResult},
                       {this, &RankingModule::defaultErrorHandler},
                       {this, &RankingModule::defaultErrorHandler});
}

void RankingModule::refreshFriendRankingData() {
    model().clearData(ModelKeys::RANKING_LIST_DISPLAY);
    httpService().POST({{"mod", "friend"}, {"act", "list"}}, {this, &RankingModule::refreshFriendListResult},
                       {this, &RankingModule::defaultErrorHandler},
                       {this, &RankingModule::defaultErrorHandler});
}

void RankingModule::cacheFriendList() {
    // No error handlers are passed, unlike in the two requests above, because this one runs in the
    // background and its failure should not put an error text into the ranking display.
    httpService().POST({{"mod", "friend"}, {"act", "getOnlineFriends"}},
                       {this, &RankingModule::cacheFriendListResult});
}

void RankingModule::onRefreshRankingDataResult(const QString& reply) {
    const Value ranking = Value::parse(reply);
    if (!ranking.isObject())
        return;
    for (int measure = 0; measure < MEASURES; ++measure) {
        // A part that the reply leaves out keeps its earlier standing.
        if (ranking.has(WORLD_PARTS[measure]))
            takeWorldRanking(ranking[WORLD_PARTS[measure]], measure);
    }
    publish();
    rankingTopTabChangeHandler(_login->topTabIndex);
}

void RankingModule::takeWorldRanking(const Value& ranking, int measure) {
    Standing& standing = _login->world[measure];
    // A world row's figure is its score whatever the measure; the row still writes it in the measure's unit.
    standing.rows = rowsOf(ranking["list"].items(), Measure::Chips);
    for (const auto& row : standing.rows)
        row->measure = measureAt(measure);
    // Without rows the place, the sentence and the player's achievement count keep their earlier
    // values.
    if (standing.rows.empty())
        return;
    standing.place = RankingSentences::worldPlace(ranking["rank"]);
    // The gap is the compared figure less the player's own: 1500 against 1200 gives 300, which is
    // then formatted as a count.
    const QString gap = Formatter::formatCount(ranking["c_d"].toLong() - ranking["data"].toLong());
    standing.desc = RankingSentences::formateEnc(gap, ranking["c_r"].toInt(), ranking["rank"].toInt(),
                                                 measureAt(measure), Scope::World);
    if (measureAt(measure) != Measure::Achievements)
        return;
    // Only the achievements part updates this count. The friends' sentence depends on it, so it is
    // worked out again straight away.
    _login->myAchiData = ranking["data"].toInt();
    describeFriendAchievements();
}

void RankingModule::refreshFriendListResult(const QString& reply) {
    const Value friends = Value::parse(reply);
    if (!isList(friends))
        return;
    const std::vector<Value> entries = entriesOf(friends);
    // Set only when no reference is held yet, so rows from later replies are compared with the
    // earlier ones and not with themselves.
    if (!model().hasData(ModelKeys::RANKING_LIST_INITIAL_FRIEND))
        model().setData(ModelKeys::RANKING_LIST_INITIAL_FRIEND, rowsOf(entries, Measure::Chips));
    const auto reference = model().getData(ModelKeys::RANKING_LIST_INITIAL_FRIEND);
    for (int measure = 0; measure < MEASURES; ++measure) {
        Standing& standing = _login->friends[measure];
        // Each measure gets row objects of its own, since a row carries its measure and its place,
        // and both differ from one ranking to the next.
        standing.rows = rowsOf(entries, measureAt(measure));
        const auto placement =
            FriendRanking::addSelfAndSort(standing.rows, measureAt(measure), _login->myAchiData);
        FriendRanking::compareWithInitialFriend(standing.rows, reference);
        // A place of 0 or less means that there is none to show, and is written as an empty text
        // rather than as a number.
        standing.place = placement.ownPlace > 0 ? QString::number(placement.ownPlace) : QString();
        if (measureAt(measure) == Measure::Achievements) {
            // The friend is kept and not just the sentence, because a world reply arriving later
            // changes the player's count and the sentence must then be written again.
            _login->myCompAchiData = placement.compared;
            describeFriendAchievements();
        } else if (placement.compared) {
            standing.desc = friendDesc(*placement.compared, measureAt(measure), _login->myAchiData);
        }
    }
    // A friends ranking on show follows its new rows at once.
    if (_login->topTabIndex == FRIENDS_SCOPE)
        publish();
}

// Does nothing until a friends reply has named someone to compare with, so it can be called after
// either reply.
void RankingModule::describeFriendAchievements() {
    if (_login->myCompAchiData)
        _login->friends[int(Measure::Achievements)].desc =
            friendDesc(*_login->myCompAchiData, Measure::Achievements, _login->myAchiData);
}

void RankingModule::cacheFriendListResult(const QString& reply) {
    const Value friends = Value::parse(reply);
    if (!isList(friends))
        return;
    const std::vector<Value> entries = entriesOf(friends);
    RecordList<RankingVO> rows = rowsOf(entries, Measure::Chips);
    auto uids = make<UidList>();
    // The ids are gathered before addSelfAndSort() adds the player's row, or the player would
    // count as a friend.
    for (const auto& row : rows)
        uids->push_back(row->uid);
    const auto placement = FriendRanking::addSelfAndSort(rows, Measure::Chips, _login->myAchiData);
    // Only the place by chips is filled in here; the friends' rows and sentences come with
    // refreshFriendListResult().
    _login->friends[int(Measure::Chips)].place =
        placement.ownPlace > 0 ? QString::number(placement.ownPlace) : QString();
    model().setData(ModelKeys::FRIEND_UID_LIST, uids);
    model().setData(ModelKeys::RANKING_LIST_INITIAL_FRIEND, rows);
    // Built again from the entries, because the rows above now include the player and have been
    // sorted.
    model().setData(ModelKeys::FRIEND_LIST, rowsOf(entries, Measure::Chips));
}

void RankingModule::defaultErrorHandler() {
    // The display entry holds either rows or this text, so its readers have to tell the two apart.
    model().setData(ModelKeys::RANKING_LIST_DISPLAY, Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

// Sets both indices before publishing once, so no ranking of a half-changed choice is shown.
void RankingModule::rankingTabChangeHandler(const RankingTabs& tabs) {
    _login->currentTabIndex = tabs.leftToggle;
    _login->topTabIndex = tabs.topToggle;
    publish();
}

// Changes the scope and keeps the measure, and also reports the scope to the analytics.
void RankingModule::rankingTopTabChangeHandler(int topTab) {
    _login->topTabIndex = topTab;
    publish();
    AnalysisUtil::onEvent(_login->topTabIndex == FRIENDS_SCOPE ? AnalysisEventIds::SEC_MENU_RANKING_FRIEND
                                                               : AnalysisEventIds::SEC_MENU_RANKING_ALL);
}

void RankingModule::publish() {
    const Standings& scope = _login->topTabIndex == FRIENDS_SCOPE ? _login->friends : _login->world;
    // The left tab's index passes through measureAt(), so one out of range still finds a standing.
    const Standing& shown = scope[int(measureAt(_login->currentTabIndex))];
    if (const auto user = userData()) {
        user->set(MY_RANKING, shown.place);
        user->set(MY_RANKING_DESC, shown.desc);
    }
    // Set after the user's place and sentence, so that both are already current when the new rows
    // are announced.
    model().setData(ModelKeys::RANKING_LIST_DISPLAY, shown.rows);
}

} // namespace cardora
