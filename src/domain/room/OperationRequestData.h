#pragma once

#include <QtGlobal>

namespace cardora {

/// The player's own action. Every bet travels as a call, raises and all-ins included.
struct OperationRequestData {
    enum Type : int { OP_TYPE_FOLD = 1, OP_TYPE_CHECK, OP_TYPE_CALL };

    Type operationType{};
    qint64 betMoney = 0;
};

} // namespace cardora
