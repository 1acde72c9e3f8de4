#pragma once

#include <QDateTime>
#include <QString>

#include <cmath>
#include <optional>

namespace cardora {

class Value;

/// One purchase of the player, as the purchase history tells it. A field that the server leaves out, or
/// gives as empty or 0, stays unset.
struct PayRecordVO {
    PayRecordVO() = default;
    explicit PayRecordVO(const Value& record);

    QString appOrderId;
    double buyMoney = std::nan("");
    double buyMirrun = std::nan("");
    QString detail;
    double money = std::nan("");
    std::optional<QDateTime> buyTime;
    std::optional<QDateTime> settleTime;
    std::optional<QDateTime> refundTime;
    QString status;
};

} // namespace cardora
