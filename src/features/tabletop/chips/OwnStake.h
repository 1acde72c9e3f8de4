#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

#include <QtGlobal>
#include <optional>

namespace cardora {

/// The player's `money` holds the chips in hand and those at a cash table together, as the servers count
/// them, so that each figure of the player's chips reads the same at a table as away from it. While the
/// player sits at a cash table, this keeps that figure following the own stack as the table shows it.
class OwnStake : public Owner {
public:
    static OwnStake& instance();

    OwnStake();

    /// The player sits with `stack` chips, which the money holds already. Nothing at a match or in the
    /// tutorial, whose chips are no money.
    void take(qint64 stack);
    /// The seat's chips are back in hand, or the table has been left: the money stays as it is.
    void release();

    /// The own stack now shows `stack` chips; the money moves by as much as the stack has.
    void follow(qint64 stack);
    /// Chips that come to the seat from the player's own money, as a top-up does, move nothing in all.
    void bringIn(qint64 chips);

    /// The stack that the money counts now, or nothing while the player holds no seat at a cash table.
    [[nodiscard]] std::optional<qint64> counted() const { return _counted; }

private:
    LoginState<std::optional<qint64>> _counted;
};

} // namespace cardora
