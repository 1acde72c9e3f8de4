/*
 * Builds the records of the activity tiles once and turns a press into a kept pop-up, or into a
 * notice for the sign-in. The constructor fills one vector, which both the lookup by id and the
 * main page's list read. Icons come lazily from factories stored in the records and land in
 * members, so the tile and the module's later calls work on the same object. The main page's list
 * also reads the login data, so that must be in the model before the list is asked for.
 */
#include "features/activity/ActivityEntries.h"

#include "features/activity/codes/RewardCodePopUp.h"
#include "features/activity/icons/StillIcon.h"
#include "features/activity/icons/TaskIcon.h"
#include "features/activity/icons/WheelIcon.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/popups/ActivityTaskPopupPage.h"
#include "features/wheel/lucky/ActivityWheelPopupPage.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/core/Value.h"
#include "ui/hub/KeptPopUp.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr double SMALL_ICON = 0.8;

/// The tiles that a login reply may leave out, in their order on the main page.
constexpr ActivityVO::Id OPTIONAL_TILES[] = {ActivityVO::WHEEL, ActivityVO::LOTTERY_TICKET,
                                             ActivityVO::REWARD_CODE};

/// Without a list from the server, the edition without reward codes leaves that tile out.
constexpr char NO_REWARD_CODE_LOCALE[] = "zh_Hans";

// Creates the icon at the first call and stores it through the reference, so `kept` has to be a
// member that outlives the factory. The scale counts at creation alone: a later call with another
// scale changes nothing.
template <class Icon>
Ref<Icon> iconOnce(Ref<Icon>& kept, double scale) {
    if (!kept) {
        kept = make<Icon>();
        kept->setScale(scale);
    }
    return kept;
}

/// Elements are compared as numbers only: a text "1" names no tile.
bool isListed(const Value& list, ActivityVO::Id id) {
    return std::ranges::any_of(list.items(),
                               [id](const Value& each) { return each.isNumber() && each.number() == id; });
}

} // namespace

// The order of these calls is part of the lookup: entry() takes a record's place from its id's
// distance to WHEEL, so a new activity must be added at the position that its id demands.
ActivityEntries::ActivityEntries() {
    addEntry(ActivityVO::WHEEL, "ACTIVITY.ACT_WHEEL_TITLE", [this] { return makeWheelIcon(); },
             {this, &ActivityEntries::showWheel});
    addEntry(ActivityVO::LOTTERY_TICKET, "ACTIVITY.ACTIVITY_LOTTERY_TITLE",
             [this] { return iconOnce(_lotteryTicketIcon, 1); }, {this, &ActivityEntries::showLotteryTicket});
    addEntry(ActivityVO::DAILY_TASKS, "ACTIVITY.ACTIVITY_TASK_TITLE",
             [this] { return iconOnce(_taskIcon, SMALL_ICON); }, {this, &ActivityEntries::showTasks});
    TaskReporter::instance().initialize();
    addEntry(ActivityVO::REWARD_CODE, "ACTIVITY.ACTIVITY_REWARD_CODE_TITLE",
             [this] { return iconOnce(_rewardCodeIcon, 1); }, {this, &ActivityEntries::showRewardCode});
    addEntry(
        ActivityVO::SIGN_IN, "MAIN.SIGN_TITLE", [this] { return iconOnce(_signIcon, SMALL_ICON); },
        [] { Utils::showTopTipById("MAIN.NO_OPEN"); });
}

// WHEEL sits at 0, and an id whose distance falls outside the vector makes at() throw
// std::out_of_range. The returned reference stays valid because the vector grows in the
// constructor alone.
const Ref<ActivityVO>& ActivityEntries::entry(ActivityVO::Id id) const {
    return _entries.at(id - ActivityVO::WHEEL);
}

RecordList<ActivityVO> ActivityEntries::mainPageList() const {
    const Value freeChipList = userField("freeChipList");
    RecordList<ActivityVO> list;
    // A list that exists decides alone, so an empty one drops all three optional tiles and leaves
    // just the sign-in. The daily tasks have a record but no place here; they open by event
    // through entry().
    for (const ActivityVO::Id id : OPTIONAL_TILES) {
        if (freeChipList.exists()
                ? isListed(freeChipList, id)
                : id != ActivityVO::REWARD_CODE || Localization::currentLocaleId() != NO_REWARD_CODE_LOCALE)
            list.push_back(entry(id));
    }
    list.push_back(entry(ActivityVO::SIGN_IN));
    return list;
}

Ref<WheelIcon> ActivityEntries::makeWheelIcon() {
    return iconOnce(_wheelIcon, SMALL_ICON);
}

void ActivityEntries::addEntry(ActivityVO::Id id, const char* titleId,
                               std::function<Ref<DisplayObject>()> iconFactory, Callback<bool> action) {
    // The title is looked up now, not at each display, so a record keeps the text of the language
    // in force when it was built.
    _entries.push_back(make<ActivityVO>(ActivityVO{.id = id,
                                                   .title = Localization::getText(titleId),
                                                   .isShowInManPage = true,
                                                   .isSpecial = true,
                                                   .specialProc = std::move(action),
                                                   .iconFactory = std::move(iconFactory)}));
}

void ActivityEntries::showWheel() {
    const auto wheel = keptPopUp<ActivityWheelPopupPage>();
    wheel->complete.add({this, &ActivityEntries::onWheelComplete});
    wheel->show();
}

void ActivityEntries::onWheelComplete() {
    makeWheelIcon()->setCompleted(true);
}

// Looks for a pop-up that was already made, so that none is built just to be emptied.
void ActivityEntries::clearWheelHistory() {
    if (const auto wheel = keptPopUpIfMade<ActivityWheelPopupPage>())
        wheel->clearRewardHistory();
}

void ActivityEntries::showLotteryTicket() {
    keptPopUp<LotteryTicketPopupPage>()->show();
}

void ActivityEntries::showTasks() {
    keptPopUp<ActivityTaskPopupPage>()->show();
}

void ActivityEntries::showRewardCode() {
    keptPopUp<RewardCodePopUp>()->show();
}

} // namespace cardora
