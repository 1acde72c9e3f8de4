/*
 * Looks back at a visit to a table and decides on two independent things: a summary of the games,
 * and a request to rate the game. The visit comes from the model, while the player's choices and
 * the history of requests are kept in cookies under keys of the user's own. A request is counted
 * when it is shown, and the answer arrives later through a callback that may end the requests for
 * good.
 */
#include "features/lobby/TableVisit.h"

#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/UserPlayGameData.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "util/Currency.h"

#include <QDateTime>

#include <cmath>

namespace cardora {

namespace {

constexpr int RATING_REQUESTS = 3;
constexpr Duration RATING_PAUSE = std::chrono::days(3);

QString ownKey(const char* key) {
    return CookieKeys::forUser(key, userField("uid").toInt());
}

double epochMilliseconds() {
    return double(Clock::wallTime().toMSecsSinceEpoch());
}

/// The whole part of a numeric text.
std::optional<double> wholeNumber(const char* textId) {
    const auto number = Value(Localization::getText(textId)).number();
    return number ? std::optional(std::trunc(*number)) : std::nullopt;
}

bool isBigWin(qint64 winnings) {
    const auto units = wholeNumber("HALL.GO_APPSTORE_WNINER_CHIP_CURRENCY_MULTIPLE");
    const double multiple = Currency::multiple();
    // The win must exceed the threshold. With a text of "50.5" and a multiple of 1000 that is 50 *
    // 1000, so 50000 is not enough and 50001 is. Without a readable number or a positive multiple
    // no win counts as big.
    return units && multiple > 0 && double(winnings) > *units * multiple;
}

bool isRatingDue() {
    if (cookieService().readBoolean(ownKey(CookieKeys::GO_GRADE_STATUS_FLAG)))
        return false;
    const double lastRequest = cookieService().readNumber(ownKey(CookieKeys::GAIN_FIRST_LOGIN_TIME_POPUP));
    // A stored time of 0 stands for no request so far, so the first one need not wait out the
    // pause.
    return lastRequest == 0 || Duration(epochMilliseconds() - lastRequest) >= RATING_PAUSE;
}

void stopAskingForRating() {
    cookieService().writeBoolean(ownKey(CookieKeys::GO_GRADE_STATUS_FLAG), true);
}

void onRatingAnswer(DialogCallback answer) {
    const QString ratingPage = userField("commentUrl").toString();
    // Confirming without a page to open, or putting it off, writes nothing here, so the request
    // may come again after the pause. A plain close is taken as a refusal. It checks for a user
    // because the flag's key needs the id, and the dialog may outlast the login.
    if (answer == DialogCallback::CONFIRM && !ratingPage.isEmpty()) {
        device().openUrl(ratingPage);
        stopAskingForRating();
    } else if (answer == DialogCallback::CLOSE && userData()) {
        stopAskingForRating();
    }
}

void countRatingRequest() {
    const QString counter = ownKey(CookieKeys::RECORD_NEXT_POPUP_UPSPRING_NUMBER);
    // Without a stored count it begins at 3, so the requests leave 2, 1 and 0, and the last one
    // sets the flag that isRatingDue reads first.
    const int requestsLeft = cookieService().readInteger(counter, RATING_REQUESTS) - 1;
    cookieService().writeInteger(counter, requestsLeft);
    cookieService().writeNumber(ownKey(CookieKeys::GAIN_FIRST_LOGIN_TIME_POPUP), epochMilliseconds());
    if (requestsLeft <= 0)
        stopAskingForRating();
}

void askForRating() {
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                {.message = Localization::getText("HALL.GO_TO_GRADE_PROMPT"),
                                 .confirm = Localization::getText("HALL.NOW_GRADE"),
                                 .cancel = Localization::getText("HALL.AFTER_SAY"),
                                 .callback = &onRatingAnswer});
    countRatingRequest();
}

} // namespace

void reviewTableVisit() {
    const auto visit = model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA);
    if (!visit)
        return;
    const qint64 winnings = visit->userOwnMoneyChange;
    const bool wantsSummary =
        cookieService().readBoolean(ownKey(CookieKeys::MATCK_COUNT_DIALOG_ON_OFF), true);
    // A visit that broke even still gets its summary, and a player who never chose gets it too,
    // since the setting defaults to true.
    if (wantsSummary && visit->userPlayGameCounts > 0 && winnings >= 0)
        context().dispatchEventWith(UIEventNames::SHOW_MATCH_COUNTS_DIALOG);
    // The win is tested first, so the cookies are read just for a big one. Both dialogs can follow
    // the same visit, the summary being requested first.
    if (isBigWin(winnings) && isRatingDue())
        askForRating();
}

} // namespace cardora
