/*
 * Posts the activity request and writes the outcome to the model's LIST entry, from which the
 * banner takes its slides. The handlers share one rule: publishRecommendation runs first, and what
 * it finds in the user record replaces everything else. Without a recommendation, an array in the
 * reply is stored and a timeout clears the entry.
 */
#include "features/lobby/banner/ActivityList.h"

#include "domain/ModelKeys.h"
#include "domain/activity/ActivityEntry.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

namespace {

constexpr auto LIST = ModelKeys::MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE;

bool publishRecommendation() {
    const Value activity = Value::parse(userField("recommendAct").toString());
    if (!activity.isObject())
        return false;
    const ActivityEntry entry{.img4 = activity["icon"].toString(), .gotoURL = activity["url"].toString()};
    model().setData(LIST, {make<ActivityEntry>(entry)});
    return true;
}

// Text that is no array leaves the model as it was, whereas an empty array is stored and so
// empties the list.
void onReply(const QString& text) {
    const Value activities = Value::parse(text);
    if (publishRecommendation() || !activities.isArray())
        return;
    RecordList<ActivityEntry> entries;
    for (const Value& activity : activities.items()) {
        entries.push_back(make<ActivityEntry>(activity["desc"].toString(), activity["img4"].toString(),
                                              activity["gotoURL"].toString()));
    }
    model().setData(LIST, entries);
}

void onTimeout() {
    if (!publishRecommendation())
        model().clearData(LIST);
}

} // namespace

void requestActivityList() {
    httpService().POST({{"mod", "act"}, {"act", "list"}}, &onReply, &publishRecommendation, &onTimeout);
}

} // namespace cardora
