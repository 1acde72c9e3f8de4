/*
 * Turns the result code of a sign-up answer into a tip, a dialog or a move to the table, and tells
 * the caller whether to reload the list. Refusals for lack of funds offer a way to get more: a
 * store, or a table where score is played for. The functions keep no state of their own; the only
 * lasting mark is the per-user cookie that limits sharing.
 */
#include "features/tournaments/signup/SignUpAnswers.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/MatchEntry.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/OwnSeat.h"
#include "domain/social/OpenGraphStory.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Value.h"
#include "protocol/CommonFunction.h"
#include "util/Utils.h"

namespace cardora::SignUpAnswers {

namespace {

// These are compared with the ret field as received, so a number cannot be changed here alone.
enum Result : int {
    SIGNED_UP = 1,
    GO_TO_TABLE = 2,
    CLOSED = -3,
    FULL = -6,
    NOT_ALLOWED = -8,
    NOT_ALLOWED_TOO = -9,
    NOT_ALLOWED_EITHER = -15,
    SAME_IP = -14,
    NOT_ENOUGH_VX = -100,
    NOT_ENOUGH_CHIPS = -101,
    NOT_ENOUGH_SCORE = -102,
};

constexpr int SCORE_FIELD = 4;
constexpr int ONE_FRAME = 1;

// The user id is part of the key, so each account on a device has its own mark.
QString shareKey() {
    return CookieKeys::forUser(CookieKeys::SENDED_TOURNAMENT_OG, userField("uid").toInt());
}

// The first sign-up of the day is told on the social network; the key is cleared daily.
void shareOncePerDay() {
    if (cookieService().readBoolean(shareKey()))
        return;
    context().dispatchEventWith(CommandEventNames::SOCIAL_OG, OpenGraphStory{.type = "tournament"});
    // Written right after the dispatch, without waiting to learn whether the story went out.
    cookieService().writeBoolean(shareKey(), true);
}

void enterTable(EnterRoomData entry) {
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, ONE_FRAME);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, std::move(entry));
}

// What happens depends on the screen the player is on: at a table the answer is at most stored, in
// the tournament hall the list is reloaded, and from anywhere else the player is taken to the
// table.
SignUpAnswer goToTable(const Value& answer) {
    const QString screen = CommonFunction::activeScreenId();
    if (screen == ScreenNames::GAME_ROOM) {
        // The table asks the player to move once the hand is over.
        if (isSelfInGame())
            model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, make<MatchEntry>(MatchEntry::parse(answer)));
        return SignUpAnswer::DONE;
    }
    if (screen == ScreenNames::MTTHall)
        return SignUpAnswer::RELOAD_LIST;

    RoomInfo table = RoomInfo::parse(answer);
    // Only tid is overwritten; the other fields go to the login as parsed.
    table.tid = 0;
    enterTable({.playNow = false, .enterFrom = RequestLoginData::MATCH_HALL, .roomInfo = table});
    return SignUpAnswer::DONE;
}

// The store function receives the dialog's answer itself. As a plain function pointer it can carry
// no captured state.
void askToBuy(const char* messageId, void (*openStore)(DialogCallback)) {
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                DialogRequest{.message = Localization::getText(messageId),
                                              .title = Localization::getText("HALL.TOURNAMENT_APPLY_FAIL"),
                                              .confirm = Localization::getText("COMMON.BUY"),
                                              .cancel = Localization::getText("COMMON.CANCEL"),
                                              .callback = openStore});
}

void onScoreAnswer(DialogCallback answer) {
    // Called for other answers than a confirmation too, so those have to be turned away here.
    if (answer != DialogCallback::CONFIRM)
        return;
    // Clears the pop-ups before the screen changes beneath them.
    context().dispatchEventWith(UIEventNames::REMOVE_ALL_POPUP);
    // Names no table, unlike goToTable: playNow and the field are sent in place of a roomInfo.
    enterTable({.playNow = true, .enterFrom = RequestLoginData::MATCH_HALL, .field = SCORE_FIELD});
}

void offerScoreTables() {
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_SCORE"),
                      .title = Localization::getText("HALL.TOURNAMENT_APPLY_FAIL"),
                      .confirm = Localization::getText("COMMON.GO_NOW"),
                      .cancel = Localization::getText("COMMON.KNOW"),
                      .callback = &onScoreAnswer});
}

} // namespace

bool isSignedUp(const Value& answer) {
    const int result = answer["ret"].toInt();
    // Every other code, an unlisted one included, counts as not signed up.
    return result == SIGNED_UP || result == GO_TO_TABLE;
}

// A reload is asked for after SIGNED_UP, and after GO_TO_TABLE when goToTable finds the player in
// the hall. Every refusal shows its message and ends in DONE.
SignUpAnswer act(const Value& answer) {
    switch (answer["ret"].toInt()) {
    case SIGNED_UP:
        Utils::showTopTipById("HALL.TOURNAMENT_APPLY_SUCC");
        shareOncePerDay();
        return SignUpAnswer::RELOAD_LIST;
    case GO_TO_TABLE: return goToTable(answer);
    case CLOSED: Utils::showTopTipById("HALL.TOURNAMENT_APPLY_TIP1"); break;
    case FULL: Utils::showTopTipById("HALL.TOURNAMENT_APPLY_TIP2"); break;
    // Three different codes share one message.
    case NOT_ALLOWED:
    case NOT_ALLOWED_TOO:
    case NOT_ALLOWED_EITHER: Utils::showTopTipById("HALL.TOURNAMENT_APPLY_TIP3"); break;
    case SAME_IP: Utils::showTopTipById("HALL.TOURNAMENT_APPLY_SAME_IP"); break;
    case NOT_ENOUGH_VX: askToBuy("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_VX", &Utils::openMirrunShopHandler); break;
    case NOT_ENOUGH_CHIPS:
        askToBuy("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_CHIP", &Utils::openChipShopHandler);
        break;
    case NOT_ENOUGH_SCORE: offerScoreTables(); break;
    // A code not listed above still gets a general tip, so the player is not left without a reply.
    default: Utils::showTopTipById("HALL.TOURNAMENT_APPLY_TIP4"); break;
    }
    return SignUpAnswer::DONE;
}

} // namespace cardora::SignUpAnswers
