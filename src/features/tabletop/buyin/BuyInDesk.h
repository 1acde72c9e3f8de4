#pragma once

#include "platform/core/Callback.h"

#include <QtGlobal>

namespace cardora {

class BuyInPopUp;
enum class DialogCallback;
struct LoginSuccData;

/// Sells the player his seat. One who may not or cannot buy in is told why, and what he can do about it.
class BuyInDesk : public Owner {
public:
    void setTable(const LoginSuccData& table);
    /// How the table is left when the player would rather try a cheaper one.
    void setSwitchRoom(const Callback<Callback<>>& switchRoom) { _switchRoom = switchRoom; }

    [[nodiscard]] qint64 getDefaultBuyInChips() const;

    /// Points a player who cannot afford even the cheapest table to his savings, if he has any.
    static void offerBankIfBroke();

    void buyDefaultAmountFor(int seatId);
    /// Opens the buy-in pop-up.
    void chooseAmountFor(int seatId);

private:
    [[nodiscard]] bool admit();
    void offerWaysToPay(qint64 money);
    void confirmHandler(DialogCallback answer);

    qint64 _minBuyIn = 0;
    qint64 _maxBuyIn = 0;
    bool _isNewcomerTable = false;
    Ref<BuyInPopUp> _popUp;
    Callback<Callback<>> _switchRoom;
};

} // namespace cardora
