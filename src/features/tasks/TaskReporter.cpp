#include "features/tasks/TaskReporter.h"

#include "domain/activity/TaskVO.h"
#include "domain/room/LoginSuccData.h"
#include "features/diamond/DiamondManger.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/support/Singleton.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Clock.h"

namespace cardora {

namespace {

using Hands = TaskCounters::Hands;

/// The activities hear of every tenth hand.
constexpr int HANDS_PER_REPORT = 10;
constexpr int DOLL_OPEN_FIRST = 1;
constexpr int DOLL_OPEN_LAST = 2;
constexpr int SPRING_OPEN = 3;
/// How the login names the servers' day.
constexpr auto SERVERS_DAY_FORM = "yyyyMMdd";

bool isCounted(int roomType) {
    return roomType == LoginSuccData::ROOM_TYPE_NORMAL || roomType == LoginSuccData::ROOM_TYPE_PROFESSIONAL;
}

std::optional<Hands> springGroup(int tableLevel) {
    switch (tableLevel) {
    case LoginSuccData::ROOM_LEVEL_NEWER:
    case LoginSuccData::ROOM_LEVEL_PRIMARY: return Hands::SPRING_PRIMARY;
    case LoginSuccData::ROOM_LEVEL_INTERMEDIATE: return Hands::SPRING_INTERMEDIATE;
    case LoginSuccData::ROOM_LEVEL_SENIOR: return Hands::SPRING_SENIOR;
    default: return std::nullopt;
    }
}

/// The servers' day that the login names, or the phone's own date when it names none that reads.
QDate serversDayOfLogin() {
    const QDate day = QDate::fromString(userField("today").toString(), SERVERS_DAY_FORM);
    return day.isValid() ? day : Clock::wallTime().date();
}

void postActivityReport(const char* mod) {
    httpService().POST({{"mod", mod}, {"act", "report"}});
}

} // namespace

TaskReporter::TaskReporter() : _list([this](TaskCounter counter) { return startingProgress(counter); }) {}

TaskReporter& TaskReporter::instance() {
    return Singleton::getInstance<TaskReporter>();
}

Ref<UserData> TaskReporter::userData() {
    return cardora::userData();
}

void TaskReporter::initialize() {
    _list.watchFinishedTask();
}

// A streak of wins runs within one login, as the servers count it. The counts are those of the servers' day
// that the login names, which may be another than the phone's.
void TaskReporter::userLoggedIn() {
    _streaks.reset();
    _serversDay = serversDayOfLogin();
    _counters.checkDay(_serversDay);
    bindToUser();
}

// The servers' day ends at the phone's midnight too, and the next one begins for the counts; before the login
// has named a day there is none to move on.
void TaskReporter::dayPassed() {
    initialize();
    if (!userData() || !_serversDay.isValid())
        return;
    _serversDay = _serversDay.addDays(1);
    _counters.checkDay(_serversDay);
    bindToUser();
}

QDate TaskReporter::serversDay() const {
    return _serversDay.isValid() ? _serversDay : Clock::wallTime().date();
}

// Another player starts from nothing: no records, lists or badge of the one before.
void TaskReporter::bindToUser() {
    const auto user = userData();
    const QString uid = user ? user->get("uid").toString() : QString();
    if (uid != _counters.uid())
        _list.forget();
    // A refusal holds for the login and the day that it came in.
    _list.forgetRefusals();
    _counters.bindTo(uid);
    _list.refillRetries();
    _list.getTaskListAll();
}

double TaskReporter::startingProgress(TaskCounter counter) const {
    if (counter == TaskCounter::levelNum)
        return userField("level").toNumber();
    return _counters.value(counter);
}

// A change for a kind that the day's list lacks is lost, also in the store. A claimed task's stored count
// stays at its claim.
void TaskReporter::setCounter(TaskCounter counter, double value) {
    const Ref<TaskVO>& task = _list.task(counter);
    if (!task)
        return;
    if (counter == TaskCounter::roundWinChips && value <= _counters.value(counter))
        return;
    _counters.set(counter, value);
    task->totalProgress = value;
    if (task->status != TaskVO::STATUS_FINISHED)
        _counters.store(counter);
    if (counter == TaskCounter::levelNum)
        task->canGet = true;
    reportData(task, value);
}

void TaskReporter::reportData(const Ref<TaskVO>& task, double value) {
    if (!task || task->status != TaskVO::STATUS_UNDER_WAY)
        return;
    if (value >= task->target)
        _list.becameClaimable(task);
    else
        task->progress = value;
}

void TaskReporter::reportGameOverAfter(Duration delay, const HandResult& hand) {
    setTimeout(delay, {this, [this, hand] {
                           reportGameOver(hand.tableId, hand.roomType, hand.tableLevel, hand.roundCount,
                                          hand.winChip);
                       }});
}

void TaskReporter::reportGameOver(int tableId, int roomType, int tableLevel, int roundCount, double winChip) {
    const auto user = userData();
    if (!isCounted(roomType) || !user)
        return;

    const int dollOpen = user->get("dollOpen").toInt();
    const int dollHands = _counters.hands(Hands::DOLL);
    if ((dollOpen == DOLL_OPEN_FIRST || dollOpen == DOLL_OPEN_LAST) && dollHands != 0 &&
        dollHands % HANDS_PER_REPORT == 0) {
        postActivityReport("doll");
        _counters.setHands(Hands::DOLL, 0);
    }
    _counters.setHands(Hands::DOLL, _counters.hands(Hands::DOLL) + 1);

    add(TaskCounter::currentPokerCount, 1);
    const bool won = winChip > 0;
    if (won) {
        _streaks.win({.tableId = tableId, .tableLevel = tableLevel, .roundCount = roundCount});
        add(TaskCounter::currentWinCount, 1);
        setCounter(TaskCounter::roundWinChips, winChip);
    } else {
        _streaks.reset();
    }
    reportWinningStreak();
    if (won && tableLevel == LoginSuccData::ROOM_LEVEL_INTERMEDIATE)
        add(TaskCounter::middleWinCount, 1);
    if (won && tableLevel == LoginSuccData::ROOM_LEVEL_SENIOR)
        add(TaskCounter::seniorWinCount, 1);
    if (user->get("diamond").toInt() == DiamondManger::DIAMOND_SKIN)
        DiamondManger::updateCurrDiamond();
    countActivityHands(*user, tableLevel);
}

void TaskReporter::countActivityHands(const UserData& user, int tableLevel) {
    if (const auto group = springGroup(tableLevel))
        _counters.setHands(*group, _counters.hands(*group) + 1);
    for (const Hands group : {Hands::SPRING_PRIMARY, Hands::SPRING_INTERMEDIATE, Hands::SPRING_SENIOR}) {
        if (_counters.hands(group) < HANDS_PER_REPORT)
            continue;
        if (user.get("dollOpen").toInt() == SPRING_OPEN)
            postActivityReport("spring");
        _counters.setHands(group, 0);
    }
}

void TaskReporter::reportWinningStreak() {
    if (_streaks.takePair())
        add(TaskCounter::twoWinningStreak, 1);
    if (_streaks.takeThree())
        add(TaskCounter::threeWinningStreak, 1);
}

void TaskReporter::reportUserPay(double value) {
    add(TaskCounter::currentPayCount, value);
}

void TaskReporter::reportUseProp() {
    add(TaskCounter::usePropCount, 1);
}

void TaskReporter::reportSendTableGifts() {
    add(TaskCounter::sendTableGifts, 1);
}

void TaskReporter::reportEnterIntoMatch(int roomType) {
    if (roomType == LoginSuccData::ROOM_TYPE_TOURNAMENT)
        add(TaskCounter::enterIntoTournament, 1);
    else if (roomType == LoginSuccData::ROOM_TYPE_KNOCKOUT)
        add(TaskCounter::enterIntoKnockout, 1);
}

void TaskReporter::reportWinKnockout() {
    add(TaskCounter::winKnockout, 1);
}

void TaskReporter::reportOpenBox() {
    add(TaskCounter::currentBoxCount, 1);
}

void TaskReporter::reportSmallLaba() {
    add(TaskCounter::useSmallLabasCount, 1);
}

void TaskReporter::reportSuperLotto() {
    add(TaskCounter::superLottoCount, 1);
}

void TaskReporter::reportInviteFriend(int inviteNum) {
    add(TaskCounter::inviteFriendsCount, inviteNum);
}

void TaskReporter::reportShare() {
    add(TaskCounter::sharesCount, 1);
}

void TaskReporter::reportUserLevel(int value) {
    setCounter(TaskCounter::levelNum, value);
}

} // namespace cardora
