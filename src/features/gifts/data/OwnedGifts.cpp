/*
 * Gathers the lists of the server's reply into one, marking each gift with the list it came from;
 * a list that is missing is skipped.
 */
#include "features/gifts/data/OwnedGifts.h"

#include "domain/gifts/GiftVO.h"
#include "platform/core/Value.h"

namespace cardora::OwnedGifts {

namespace {

void append(RecordList<GiftVO>& gifts, const Value& items, const QString& list, double keptAfter = -1) {
    if (!items.isArray())
        return;
    for (const Value& item : items.items()) {
        // A negative `keptAfter` turns the date test off. With a server time of 1000, a gift
        // expiring at 1000 is dropped and one at 1001 kept.
        if (!item.isObject() || (keptAfter >= 0 && item["expire"].toNumber() <= keptAfter))
            continue;
        gifts.push_back(make<GiftVO>(GiftVO::owned(item, list)));
    }
}

} // namespace

RecordList<GiftVO> read(const Value& reply, Lists lists) {
    RecordList<GiftVO> gifts;
    if (lists == Lists::All) {
        append(gifts, reply["a"], GiftVO::CURRENT, reply["time"].toNumber());
        append(gifts, reply["b"], GiftVO::ACHIEVEMENT);
    }
    append(gifts, reply["c"], GiftVO::OVERDUE);
    return gifts;
}

} // namespace cardora::OwnedGifts
