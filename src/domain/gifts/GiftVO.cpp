/*
 * Builds gifts from the catalogue's XML or the owned-gifts reply, and words where an owned one
 * came from.
 */
#include "domain/gifts/GiftVO.h"

#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora {

GiftVO GiftVO::fromCatalogue(const Xml& element) {
    GiftVO gift;
    gift.id = element.child("b").text();
    gift.name = element.child("c").text();
    gift.type = element.child("d").text();
    gift.price = element.child("e").text().toDouble();
    gift.tag = element.child("f").text();
    gift.itemTag = element.child("g").text();
    gift.expire = element.child("h").text().toDouble();
    return gift;
}

GiftVO GiftVO::owned(const Value& item, const QString& list) {
    GiftVO gift;
    gift.id = item["id"].toString();
    // Without "desc" the name stays unset, which means an unknown sender; an empty text means the
    // player's own purchase.
    if (item.has("desc"))
        gift.name = item["desc"].toString();
    gift.type = item["type"].toString();
    gift.expire = item["expire"].toNumber();
    gift.time = item["time"].toNumber();
    gift.giftType = list;
    gift.isOwn = true;
    return gift;
}

QString GiftVO::fromName() const {
    // Tested before the expiry, so an achievement's gift keeps this wording even when its expiry
    // is 0.
    if (type == u"4")
        return "GIFT.GLORY_OBTAIN_GIFT";
    const bool hasName = !name || !name->isEmpty();
    if (expire == 0)
        return "GIFT.GIFT_PAST_DUE";
    if (expire > 0)
        return hasName ? "GIFT.PRESENT" : "GIFT.GIFT_BUY_BY_SELF";
    // Reached with a negative expiry, which has no wording.
    return {};
}

bool GiftVO::hasSenderName() const {
    if (!name)
        return true;
    bool isNumber = false;
    const double number = name->toDouble(&isNumber);
    // A name that reads as zero, such as "0" or "0.0", counts as no sender; "12" and "Ann" pass.
    return !name->isEmpty() && !(isNumber && number == 0);
}

} // namespace cardora
