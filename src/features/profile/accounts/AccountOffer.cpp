#include "features/profile/accounts/AccountOffer.h"

#include "framework/localization/Localization.h"
#include "util/Formatter.h"

namespace cardora::AccountOffer {

namespace {

constexpr qint64 BASE_CHIPS = 3000;

} // namespace

qint64 freeChips() {
    return BASE_CHIPS * Localization::getText("COMMON.CURRENCY_MULTIPLE").toLongLong();
}

QString freeChipsText() {
    return Formatter::formatNumberWithSplit(freeChips());
}

} // namespace cardora::AccountOffer
