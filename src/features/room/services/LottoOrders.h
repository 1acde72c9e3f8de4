#pragma once

#include "platform/core/Owner.h"

namespace cardora {

class RoomSocketDataProvider;
struct LoginSuccData;

/// Keeps the player's orders for the lucky pot. Automatic buying carries over from table to table until it is
/// cancelled or refused, or the player logs out.
class LottoOrders : public Owner {
public:
    explicit LottoOrders(RoomSocketDataProvider& room);

private:
    void buyNext();
    void startAutoBuy();
    void cancelAutoBuy();
    void onTableLogin(const Ref<LoginSuccData>& table);

    RoomSocketDataProvider& _room;
};

} // namespace cardora
