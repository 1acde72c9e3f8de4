/*
 * Decides from the user record whether the player's money suits a table's field. Both public
 * checks obtain the same verdict and differ only in which restriction they count as a refusal. A
 * refusal can open a dialog whose confirm button runs the callback stored by setPlayNow.
 */
#include "util/TableLimit.h"

#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/core/Immortal.h"
#include "util/Formatter.h"
#include "util/Questions.h"

namespace cardora::TableLimit {

namespace {

constexpr int NEWCOMER_FIELD = 1;
constexpr int PRIMARY_FIELD = 2;
constexpr int SENIOR_FIELD = 4;

enum class Restriction { UNLIMITED, SIT_DOWN_LIMITED, ACCESS_LIMITED };

struct Verdict {
    Restriction restriction = Restriction::UNLIMITED;
    // Null only while unlimited; openDialog is reached with a refusal, which names its text.
    const char* messageId = nullptr;
    double limit = 0;
};

Callback<>& playNowCallback() {
    static Immortal<Callback<>> callback;
    return *callback;
}

Verdict checkCeiling(const char* limitField) {
    const double limit = userField(limitField).toNumber();
    // A limit of 0 means no ceiling, and holding exactly the limit is still allowed: with a limit
    // of 5000, 5000 passes and 5001 is refused.
    if (limit == 0 || userField("totalMoney").toNumber() <= limit)
        return {};
    return {Restriction::ACCESS_LIMITED, "COMMON.TOO_RICH", limit};
}

Verdict checkFloor(const char* limitField) {
    const double limit = userField(limitField).toNumber();
    if (limit == 0 || userField("totalMoney").toNumber() >= limit)
        return {};
    // Too little money normally bars only the seat, so the player may still enter and watch; under
    // zh_Hans it bars entry as well.
    const bool mayWatch = Localization::currentLocaleId() != u"zh_Hans";
    return {mayWatch ? Restriction::SIT_DOWN_LIMITED : Restriction::ACCESS_LIMITED, "COMMON.TOO_POOR", limit};
}

Verdict check(int tableLevel, int tableType) {
    if (tableType != NORMAL_TABLE)
        return {};
    switch (tableLevel) {
    case NEWCOMER_FIELD: return checkCeiling("CANCEL_MONEY");
    case PRIMARY_FIELD: return checkCeiling("chujichang_limit");
    case SENIOR_FIELD: return checkFloor("TABLE_MONEY_LIMIT");
    default: return {};
    }
}

// Looks the callback up when the button is pressed, so a dialog already open uses the latest one
// set.
void playNow() {
    playNowCallback()();
}

void openDialog(const Verdict& verdict) {
    askToConfirm(
        {.message = Localization::getText(verdict.messageId, Formatter::formatBigNumber(verdict.limit)),
         .confirm = Localization::getText("COMMON.GO_NOW"),
         .cancel = Localization::getText("COMMON.CANCEL")},
        &playNow);
}

bool allowsUnless(Restriction refusal, const Verdict& verdict, bool dialog) {
    // Compares for one exact restriction, so checkSitDown lets an ACCESS_LIMITED verdict pass;
    // that one is refused by checkAccess.
    if (verdict.restriction == refusal && dialog)
        openDialog(verdict);
    return verdict.restriction != refusal;
}

} // namespace

bool checkAccess(int tableLevel, int tableType, bool dialog) {
    return allowsUnless(Restriction::ACCESS_LIMITED, check(tableLevel, tableType), dialog);
}

bool checkSitDown(int tableLevel, int tableType, bool dialog) {
    return allowsUnless(Restriction::SIT_DOWN_LIMITED, check(tableLevel, tableType), dialog);
}

void setPlayNow(const Callback<>& playNow) {
    playNowCallback() = playNow;
}

} // namespace cardora::TableLimit
