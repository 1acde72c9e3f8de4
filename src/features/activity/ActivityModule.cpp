/*
 * Connects the game's event bus to the activity features. Most of the events lead straight to a
 * pop-up, while login and the change of day refresh the state that the entries, the task reporter
 * and the after-login chain hold. The wheel's count travels by request: login asks for it, and the
 * answer goes into the model and onto the wheel's icon. initialize() has to run before any of the
 * handlers, since it creates the entries and the page queue that they use.
 */
#include "features/activity/ActivityModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityNewestVO.h"
#include "domain/activity/ActivityRankingVO.h"
#include "domain/activity/WheelPrizeContact.h"
#include "features/activity/ActivityEntries.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/codes/SerialNumberExchangeReward.h"
#include "features/activity/icons/TaskIcon.h"
#include "features/activity/icons/WheelIcon.h"
#include "features/activity/pages/AutoPageQueue.h"
#include "features/activity/pages/RecommendedPage.h"
#include "features/activity/ranking/ActivityRankingPopUp.h"
#include "features/diamond/activity/ActDiamondWinner.h"
#include "features/diamond/activity/ActgoldenKeyPopUP.h"
#include "features/diamond/ranking/ActDiamondWinnerRankPopup.h"
#include "features/dolls/DollCollectPopupPage.h"
#include "features/dolls/data/DollVO.h"
#include "features/penalty/PenaltyKickGame.h"
#include "features/rewards/AfterLoginChain.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "features/wheel/contact/ActivityWheelRewardConfirmPopup.h"
#include "features/wheel/contact/ActivityWheelRewardPopup.h"
#include "features/wheel/springs/NewActivityWheelPopUpPage.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Value.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Utils.h"

namespace cardora {

namespace {

using namespace UIEventNames;

// The rank is the row's place in the reply, not a field of it: the size is read before the record
// is pushed, so the first row gets 0 + 1 = 1. The server's order therefore has to be the ranking's
// order.
RecordList<ActivityRankingVO> rankingOf(const Value& rows) {
    RecordList<ActivityRankingVO> ranking;
    for (const Value& row : rows.items()) {
        ranking.push_back(make<ActivityRankingVO>(ActivityRankingVO{.rank = int(ranking.size()) + 1,
                                                                    .uid = row["uid"].toInt(),
                                                                    .name = row["nick"].toString(),
                                                                    .picUrl = row["s_picture"].toString(),
                                                                    .number = row["number"].toString()}));
    }
    return ranking;
}

/// Each opening gets a pop-up of its own, and only its own request's answer reaches it.
void openActivityRanking(const Ref<ActivityNewestVO>& activity) {
    if (!activity)
        return;
    const auto popUp = make<ActivityRankingPopUp>();
    popUp->setTitle(activity->rankTitle);
    popUp->open();
    // The callbacks name the pop-up as their owner and capture a plain pointer, so they do not
    // keep it alive themselves. A reply that is not an array counts as a failure, while an empty
    // array is shown as an empty ranking.
    const Callback<QString> onReply{popUp.get(), [popUp = popUp.get()](const QString& text) {
                                        const Value rows = Value::parse(text);
                                        if (!rows.isArray())
                                            return popUp->showFailure();
                                        const auto ranking = rankingOf(rows);
                                        model().setData(ModelKeys::ACTIVITY_RANKING_DATA, ranking);
                                        popUp->showRanking(ranking);
                                    }};
    const Callback<> onFailure{popUp.get(), [popUp = popUp.get()] { popUp->showFailure(); }};
    httpService().POST({{"mod", "actRank"}, {"act", "topthirty"}, {"type", activity->rankFlag}}, onReply,
                       onFailure, onFailure);
}

// The centre itself empties this entry when the server sends an empty list, so after that an
// opening without a tab ends in the notice.
bool knowsActivities() {
    return !model().getData(ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE).empty();
}

} // namespace

// Defined here because the header only declares AutoPageQueue: the unique_ptr member needs the
// complete type wherever it may be destroyed, and a destructor defaulted in the header would not
// compile for its users.
ActivityModule::ActivityModule() = default;
ActivityModule::~ActivityModule() = default;

void ActivityModule::initialize() {
    // Both objects come before the listeners: the first listener is bound to the queue's raw
    // pointer, and the SHOW_ACT events go through the entries. Building the entries also
    // initializes the task reporter, which the login handler relies on.
    _entries = make<ActivityEntries>();
    _autoPages = std::make_unique<AutoPageQueue>();

    auto& bus = context();
    bus.addEventListener(CHECK_AUTO_HTML_PAGE, {_autoPages.get(), &AutoPageQueue::checkAutoHtmlPage});
    bus.addEventListener(CommandEventNames::USER_LOGGED_IN, {this, &ActivityModule::onUserLoggedIn});
    bus.addEventListener(CommandEventNames::OPEN_ACTIVITY_RANKING, &openActivityRanking);
    bus.addEventListener(FrameworkEventTypes::DAY_PASSED, {this, &ActivityModule::onDayPassed});
    bus.addEventListener(SHOW_ACT_WHEEL, {this, [this] { showEntry(ActivityVO::WHEEL); }});
    bus.addEventListener(SHOW_ACT_LOTTERY, {this, [this] { showEntry(ActivityVO::LOTTERY_TICKET); }});
    bus.addEventListener(SHOW_ACT_TASK, {this, [this] { showEntry(ActivityVO::DAILY_TASKS); }});
    bus.addEventListener(SHOW_REWARD_CODE, {this, [this] { showEntry(ActivityVO::REWARD_CODE); }});
    bus.addEventListener(SHOW_ROOM_TASK, [] { keptPopUp<RoomTaskPopUp>()->show(); });
    bus.addEventListener(SHOW_ACT_NEWEST, {this, &ActivityModule::showActivityCentre});
    bus.addEventListener(HIDE_ACT_NEWEST, {this, &ActivityModule::hideActivityCentre});
    bus.addEventListener(DOLL_COLLECT_POPUP, [] { keptPopUp<DollCollectPopupPage>()->show(); });
    // Made anew for each event, as is the penalty game below, while the pop-ups opened through
    // keptPopUp are shared between openings.
    bus.addEventListener(GOLDEN_KEY_WINNER_REWARD_POPUP, [] { make<ActgoldenKeyPopUP>()->show(); });
    bus.addEventListener(DIDMOND_WINNER_REWARD_POPUP, [] { keptPopUp<ActDiamondWinner>()->show(); });
    bus.addEventListener(DIDMOND_WINNER_REWARD_RANK_POPUP,
                         [] { keptPopUp<ActDiamondWinnerRankPopup>()->show(); });
    bus.addEventListener(WHEEL_REWARD_MESSAGE_CONFIRM_POPUP, [](const WheelPrizeContact& contact) {
        keptPopUp<ActivityWheelRewardConfirmPopup>()->show(contact);
    });
    bus.addEventListener(WHEEL_REWARD_MESSAGE_INPUT_POPUP,
                         [](int rewardId) { keptPopUp<ActivityWheelRewardPopup>()->show(rewardId); });
    bus.addEventListener(OPEN_SERIAL_NUM_EXCHANGE_POP_UP,
                         [] { keptPopUp<SerialNumberExchangeReward>()->showPopUp(); });
    bus.addEventListener(ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP,
                         [] { keptPopUp<NewActivityWheelPopUpPage>()->show(); });
    bus.addEventListener(SHOW_PENALTY_KICK_POPUP, [] { make<PenaltyKickGame>()->show(); });
    bus.addEventListener(SHOW_ACT_Centre, [](const QString& suffix) { showRecommendAct(suffix); });
}

// Runs again at every login of the same run, so each step has to cope with what an earlier login
// left. The task icon is null until a tile has asked for it, hence the check.
void ActivityModule::onUserLoggedIn() {
    AfterLoginChain::instance().start();
    requestWheelTimes();
    _entries->clearWheelHistory();
    TaskReporter::instance().userLoggedIn();
    if (const auto& task = _entries->taskIcon())
        task->resetDate();
    // The tiles of the run's first login stay, whatever later logins allow.
    if (!model().hasData(ModelKeys::ACT_LIST_IN_MAIN_PAGE))
        model().setData(ModelKeys::ACT_LIST_IN_MAIN_PAGE, _entries->mainPageList());
    const QString popList = userField("popList").toString();
    // The queue is refilled before the event goes out, because the event's listener is that same
    // queue. An empty popList still reaches refill() but raises no event.
    _autoPages->refill(popList);
    if (!popList.isEmpty())
        context().dispatchEventWith(CHECK_AUTO_HTML_PAGE);
}

// Makes the wheel's icon if no tile has done so yet, so the state set here and by the answers is
// already on it when the tile appears.
void ActivityModule::requestWheelTimes() {
    // The lights wait for the count.
    _entries->makeWheelIcon()->setCompleted(true);
    httpService().POST({{"mod", "dazhuanpan"}, {"act", "GetCanPlayTimes"}},
                       {this, &ActivityModule::getWheelCallBack},
                       {this, &ActivityModule::getWheelErrorCallBack});
}

// Takes the spins left from the reply: 3 turns the completed state off, 0 keeps it on. An empty
// text or one that does not parse leaves the icon as requestWheelTimes() set it, that is,
// completed, and the model's count untouched.
void ActivityModule::getWheelCallBack(const QString& text) {
    if (text.isEmpty())
        return;
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return Utils::badNetworkHandler();
    const int times = reply["times"].toInt();
    model().setData(ModelKeys::ACTIVITY_WHEEL_TIMES, times);
    _entries->makeWheelIcon()->setCompleted(times == 0);
}

// Without a count the wheel is shown as still playable, so a failed request does not leave the
// tile looking used up.
void ActivityModule::getWheelErrorCallBack() {
    Utils::badNetworkHandler();
    _entries->makeWheelIcon()->setCompleted(false);
}

// Touches just the icons that exist; one made later needs no reset here. The count in the model is
// not changed, and no new one is requested.
void ActivityModule::onDayPassed() {
    // A new day brings new spins.
    if (const auto& wheel = _entries->wheelIcon())
        wheel->setCompleted(false);
    _entries->clearWheelHistory();
    TaskReporter::instance().dayPassed();
    if (const auto& task = _entries->taskIcon())
        task->resetDate();
    AfterLoginChain::instance().dayPassed();
}

void ActivityModule::showActivityCentre(std::optional<int> tabIndex) {
    // While the login reply recommends an activity, its page takes the centre's place.
    if (showRecommendAct())
        return;
    // A caller that names a tab skips this check, so the centre then opens even when no activities
    // are known yet and loads its list itself.
    if (!tabIndex && !knowsActivities())
        return Utils::showTopTipById("ACTIVITY.ACT_NEWEST_EMPTY");
    // Each login gets a centre of its own, without the last one's list or a request in flight.
    Ref<ActivityNewestPopupPage>& centre = *_centre;
    if (!centre)
        centre = make<ActivityNewestPopupPage>();
    // Has to be set before show(), because the page reads it as soon as it is added to the stage.
    if (tabIndex)
        centre->toTabIndex = *tabIndex;
    centre->show();
}

// Does nothing when this login has not opened the centre; no page is built just to be hidden.
void ActivityModule::hideActivityCentre() {
    if (const auto& centre = *_centre)
        centre->hide();
}

// Takes the same path as a press on the tile. The id has to be one of the registered activities,
// since entry() throws for a place outside its vector. The entries' actions here take no notice of
// the argument.
void ActivityModule::showEntry(int id) {
    _entries->entry(ActivityVO::Id(id))->specialProc(true);
}

} // namespace cardora
