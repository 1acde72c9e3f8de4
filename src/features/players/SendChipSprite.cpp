/*
 * Builds the gift once, in the constructor: the plate gets its text first, then its middle becomes
 * the pivot on which the stack is centred.
 */
#include "features/players/SendChipSprite.h"

#include "features/tabletop/chips/BetInZone.h"
#include "features/tabletop/chips/ChipStack.h"
#include "framework/Layout.h"
#include "platform/core/Value.h"
#include "util/Formatter.h"

namespace cardora {

namespace {
constexpr double STACK_ABOVE_PLATE = 12;
}

SendChipSprite::SendChipSprite(qint64 sendChips) {
    setTouchable(false);
    const auto plate = add<BetInZone>(BetInZone::yellowChipBitmapFontTextFormat());
    plate->setText(Formatter::formatChips(sendChips));
    setPivot({plate->width() / 2, 0});

    const auto stack = add<ChipStack>();
    stack->showAmount(sendChips);
    // The plate's top edge is at zero, so a negative y lifts the stack above it.
    stack->setPosition(pivot().x(), -layoutScale(STACK_ABOVE_PLATE));
}

} // namespace cardora
