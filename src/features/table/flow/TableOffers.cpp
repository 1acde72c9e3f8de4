/*
 * Decides whether a table may bring up an offer of higher stakes or a notice of its ante rule.
 * Both are for normal rooms, and a flag in the object lets each through once. The offer is also
 * counted in a cookie, which limits it across runs.
 */
#include "features/table/flow/TableOffers.h"

#include "domain/CookieKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RoomFlag.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "protocol/CommonFunction.h"
#include "util/Formatter.h"
#include "util/Questions.h"

namespace cardora {

namespace {

constexpr int OFFERS_PER_DEVICE = 3;

constexpr double SMALL_BLINDS_IN_ANTE = 10;
constexpr char ANTE_RULE[] = "ROOM.ROOM_RULE_DA_BI";

// A limit of zero turns the check off. With limits of 1000 and 5000, a player with 3000 has
// outgrown the newer and primary levels, one with 5000 any level but senior, and one with 999
// none.
bool hasOutgrown(LoginSuccData::Level level) {
    const qint64 money = userField("money").toLong();
    const qint64 lowerLimit = userField("tableLimit1").toLong();
    const qint64 upperLimit = userField("tableLimit2").toLong();
    if (lowerLimit == 0 || upperLimit == 0 || money < lowerLimit)
        return false;
    if (money < upperLimit)
        return level == LoginSuccData::ROOM_LEVEL_NEWER || level == LoginSuccData::ROOM_LEVEL_PRIMARY;
    return level != LoginSuccData::ROOM_LEVEL_SENIOR;
}

} // namespace

void TableOffers::checkToHighLevelTable(const LoginSuccData& table) {
    if (_isPromptToHightLevelTable || table.roomType != LoginSuccData::ROOM_TYPE_NORMAL ||
        !hasOutgrown(table.tableLevel))
        return;
    const int offersMade = cookieService().readInteger(CookieKeys::TO_HIGH_LEVEL_TABLE);
    if (offersMade >= OFFERS_PER_DEVICE)
        return;
    _isPromptToHightLevelTable = true;
    // Counted before the player answers, so a declined offer uses up one of the three as well.
    cookieService().writeInteger(CookieKeys::TO_HIGH_LEVEL_TABLE, offersMade + 1);
    askToConfirm("ROOM.TO_HIGH_LEVEL_TABLE", [] { CommonFunction::playNow(); });
}

void TableOffers::checkRoomRule(const LoginSuccData& table) {
    const bool hasAnte = table.tableFlag == RoomFlag::DABI_NORMAL || table.tableFlag == RoomFlag::DABI_QUICK;
    // The exchange stands last in the chain, so a table without an ante, or a match, does not use
    // up the single showing.
    if (table.roomType != LoginSuccData::ROOM_TYPE_NORMAL || !hasAnte ||
        std::exchange(_isRoomRuleShown, true))
        return;
    if (!Localization::hasText(ANTE_RULE))
        return;
    // A small blind of 50 gives an ante of 500 in the text.
    const QString ante = Formatter::formatBigNumber(SMALL_BLINDS_IN_ANTE * double(table.smallBlind));
    const DialogRequest notice{.message = Localization::getText(ANTE_RULE, ante),
                               .confirm = Localization::getText("COMMON.CONFIRM")};
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, notice);
}

} // namespace cardora
