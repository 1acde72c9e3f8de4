#include "features/profile/accounts/AccountOffer.h"

#include "domain/Amount.h"
#include "util/Currency.h"

namespace cardora::AccountOffer {

namespace {

constexpr double BASE_CHIPS = 3000;

} // namespace

qint64 freeChips() {
    return Currency::chips(BASE_CHIPS);
}

QString freeChipsText() {
    return Amount(freeChips());
}

} // namespace cardora::AccountOffer
