#include "features/profile/accounts/AccountOffer.h"

#include "util/Currency.h"
#include "util/Formatter.h"

namespace cardora::AccountOffer {

namespace {

constexpr double BASE_CHIPS = 3000;

} // namespace

qint64 freeChips() {
    return Currency::chips(BASE_CHIPS);
}

QString freeChipsText() {
    return Formatter::formatNumberWithSplit(freeChips());
}

} // namespace cardora::AccountOffer
