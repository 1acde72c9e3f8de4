/*
 * Reads a purchase record field by field, each helper writing only when the server gave a value.
 * Otherwise the member keeps its default: an empty text, NaN or no date.
 */
#include "domain/store/PayRecordVO.h"

#include "platform/core/Value.h"

namespace cardora {

namespace {

constexpr qint64 MILLISECONDS_PER_SECOND = 1000;

// The text comparison also rejects a zero sent as the string "0".
bool isGiven(const Value& field) {
    return field.isTruthy() && field.toString() != "0";
}

void readText(const Value& field, QString& text) {
    if (isGiven(field))
        text = field.toString();
}

void readNumber(const Value& field, double& number) {
    if (isGiven(field) && field.number())
        number = *field.number();
}

void readDate(const Value& field, std::optional<QDateTime>& date) {
    if (isGiven(field) && field.number())
        date = QDateTime::fromMSecsSinceEpoch(qint64(*field.number() * MILLISECONDS_PER_SECOND), Qt::UTC);
}

} // namespace

PayRecordVO::PayRecordVO(const Value& record) {
    readText(record["appOrderId"], appOrderId);
    readNumber(record["buyMoney"], buyMoney);
    readNumber(record["buyMirrun"], buyMirrun);
    readText(record["detail"], detail);
    readNumber(record["money"], money);
    readDate(record["buyTime"], buyTime);
    readDate(record["settleTime"], settleTime);
    readDate(record["refundTime"], refundTime);
    readText(record["status"], status);
}

} // namespace cardora
