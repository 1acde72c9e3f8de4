#pragma once

#include <QString>

namespace cardora {

/// One entry of the table's chat history.
struct ChatLine {
    enum class Type { TABLE = 1, SMALL_LABA };

    QString senderName;
    QString message;
    Type type = Type::TABLE;
};

} // namespace cardora
