/*
 * Copies one activity object from the server into a record. The first group of fields is
 * overwritten on each call, while the later group falls back on what the record already holds, so
 * parsing into a used record can mix old and new values.
 */
#include "domain/activity/ActivityNewestVO.h"

#include "platform/core/Value.h"

namespace cardora {

void ActivityNewestVO::parseObeject(const Value& activity) {
    actId = activity["actid"].toInt();
    imageUrl = activity["img1"].toString();
    buttonImageUrl = activity["img2"].toString();
    arrowsUrl = activity["img3"].toString();
    dateText = activity["time"].toString();
    ruleText = activity["cont"].toString();
    buttonCode = activity["button_code"].toInt();
    rewardUrl = activity["button_url"].toString();
    rewardButtonText = activity["button_cont"].toString();
    showRewardButton = activity["button"].isOne();
    isAttended = activity["attend"].isTruthy();
    title = activity["title"].toString();

    // These keep their values where the object leaves them out.
    roomActImageUrl = activity["img4"].toString(roomActImageUrl);
    rankFlag = activity["rankFlag"].toInt(rankFlag);
    rankTitle = activity["rankTitle"].toString(rankTitle);
    gotoURL = activity["gotoURL"].toString(gotoURL);
    pb = activity["pb"].toInt(pb);
    count = activity["count"].toNumber(count);
    target = activity["target"].toNumber(target);
    // The target is set as soon as "local" exists, even if one of its two parts is missing.
    // Without "local", an earlier target stays.
    if (const Value& local = activity["local"]; local.exists())
        localPayTypeData = {local["type"].text(), local["stab"].text()};
}

} // namespace cardora
