/*
 * Maps the server's button codes to actions. A code is looked up first among the events of
 * PageActions, then among the tournament tabs and last in a switch, so an earlier match hides a
 * later one. Whether the centre closes is a separate question that the caller asks before run().
 */
#include "features/activity/centre/ButtonCodes.h"

#include "domain/ScreenNames.h"
#include "domain/activity/ActivityNewestVO.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "protocol/CommonFunction.h"
#include "ui/web/PageActions.h"

#include <array>

namespace cardora::ButtonCodes {

namespace {

using Origin = RequestLoginData::Origin;

// Independent of what run() does with a code: 16 and 21 open the browser and leave the centre up,
// while 50 opens it after the centre has closed.
constexpr std::array CLOSING_CODES{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 50};

constexpr int SENIOR_FIELD = 4;
constexpr int SENIOR_TAB = 2;
constexpr int INTERMEDIATE_TAB = 1;

/// The tournament hall's tab of codes 7, 8 and 9. Code 7 asks for one only from a table.
struct TournamentTab {
    int code;
    int tab;
    bool fromTableOnly;
};
constexpr TournamentTab TOURNAMENT_TABS[] = {{7, 1, true}, {8, 0, false}, {9, 2, false}};

// An empty address is a valid case and does nothing, such as code 21 without an activity or a
// login reply without the field.
void openInBrowser(const QString& url) {
    if (!url.isEmpty())
        device().openUrl(url);
}

// Without an activity, or with one that names no payment type, the store opens with no
// preselection.
void openStore(const ActivityNewestVO* activity) {
    if (activity && activity->localPayTypeData)
        return PageActions::openStore(activity->localPayTypeData->type, activity->localPayTypeData->stab);
    PageActions::openStore(std::nullopt, std::nullopt);
}

void openTournamentHall(const TournamentTab& hall) {
    const bool atTable = CommonFunction::activeScreenId() == ScreenNames::GAME_ROOM;
    // At a table code 7 asks for tab 1 and elsewhere for none, while code 8 asks for tab 0 in both
    // places.
    const auto tab = atTable || !hall.fromTableOnly ? std::optional(hall.tab) : std::nullopt;
    PageActions::openTournamentHall(Origin::MTT_HALL, ScreenNames::MTTHall, tab);
}

} // namespace

bool hidesCentre(int code) {
    return std::ranges::find(CLOSING_CODES, code) != CLOSING_CODES.end();
}

// The activity may be null; the cases that read it fall back to a plain store or to doing nothing.
void run(int code, const ActivityNewestVO* activity) {
    if (const auto* opener = PageActions::openerOf(code))
        return context().dispatchEventWith(*opener);
    if (const auto hall = std::ranges::find(TOURNAMENT_TABS, code, &TournamentTab::code);
        hall != std::end(TOURNAMENT_TABS))
        return openTournamentHall(*hall);
    switch (code) {
    case 1: return PageActions::playNow();
    case 2: return openStore(activity);
    case 4: return PageActions::playInField(SENIOR_FIELD);
    case 5: return PageActions::openNormalHall(SENIOR_TAB);
    case 6: return PageActions::openNormalHall(INTERMEDIATE_TAB);
    case 16: return openInBrowser(userField("commentUrl").toString());
    case 21: return openInBrowser(activity ? activity->gotoURL : QString());
    case 50: return openInBrowser(userField("updateUrl").toString());
    default: return;
    }
}

} // namespace cardora::ButtonCodes
