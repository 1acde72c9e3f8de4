/*
 * Turns the catalogue document into gift records and reckons what a gift brings when sold back.
 * Each `a` element becomes one record, which the full list and the shelves share, so a change to
 * it shows in both.
 */
#include "features/gifts/data/GiftCatalogue.h"

#include "domain/gifts/GiftPictureNames.h"
#include "domain/gifts/GiftShelves.h"
#include "domain/gifts/GiftVO.h"
#include "platform/core/Xml.h"

#include <cmath>

namespace cardora::GiftCatalogue {

namespace {

constexpr char ALL_TAB[] = "0";
/// A sale brings back this share of the price, in per cent.
constexpr double SALE_PERCENT = 30;

void shelve(GiftShelves& shelves, const Ref<GiftVO>& gift) {
    auto* byTab = gift->type == u"1" ? &shelves.bychip : gift->type == u"2" ? &shelves.bymirrun : nullptr;
    // Gifts of another type or with a price of 0 stay off the shelves but remain in the full list.
    if (!byTab || gift->price == 0)
        return;
    (*byTab)[ALL_TAB].push_back(gift);
    if (const auto tab = tabOfTag(gift->tag))
        (*byTab)[*tab].push_back(gift);
}

} // namespace

std::optional<QString> tabOfTag(const QString& tag) {
    // Tags and tabs are numbered differently: tag "5" goes to tab "3", and tags "2" and "4" share
    // tab "4".
    static const std::map<QString, QString> TABS{{"1", "1"}, {"2", "4"}, {"3", "2"}, {"4", "4"}, {"5", "3"}};
    const auto found = TABS.find(tag);
    return found == TABS.end() ? std::nullopt : std::optional(found->second);
}

Contents read(const Xml& document, GiftPictureNames& pictures) {
    Contents contents{.shelves = make<GiftShelves>()};
    for (const Xml& element : document.children("a")) {
        const auto gift = make<GiftVO>(GiftVO::fromCatalogue(element));
        contents.all.push_back(gift);
        const QString picture = element.child("i").text();
        // Without an `i` element the gift's id serves as the picture's name.
        pictures.byGiftId[gift->id] = element.child("i") ? picture : gift->id;
        shelve(*contents.shelves, gift);
    }
    return contents;
}

// Rounds down once, at the end: a price of 55 brings 16 in type "1" (16.5 before rounding), and
// 165 in type "2" at a multiple of 10. Other types bring 0.
qint64 salePrice(const GiftVO& catalogued, double currencyMultiple) {
    // Reckoned from left to right, as the server does, so that no rounding takes a chip off.
    if (catalogued.type == u"1")
        return qint64(std::floor(catalogued.price * SALE_PERCENT / 100));
    if (catalogued.type == u"2")
        return qint64(std::floor(catalogued.price * SALE_PERCENT / 100 * currencyMultiple));
    return 0;
}

} // namespace cardora::GiftCatalogue
