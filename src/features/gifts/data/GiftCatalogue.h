#pragma once

#include "domain/Lists.h"

namespace cardora {

class Xml;
struct GiftPictureNames;
struct GiftShelves;
struct GiftVO;

/// Reads the shop's catalogue: every gift in the file's order, the picture of each, and the shelves that the
/// shop's tabs show.
namespace GiftCatalogue {

struct Contents {
    RecordList<GiftVO> all;
    Ref<GiftShelves> shelves;
};

/// Fills `pictures` in place, since the picture loader holds on to it.
[[nodiscard]] Contents read(const Xml& document, GiftPictureNames& pictures);

/// The shop's tab of a catalogue tag, or none for a tag that is listed under all gifts only.
[[nodiscard]] std::optional<QString> tabOfTag(const QString& tag);

/// What selling back an overdue gift brings, by the catalogue's price of it: 30 %, and the maker's currency
/// at its rate in chips: one unit is worth the language's multiple of chips, as much as the store sells it
/// for.
[[nodiscard]] qint64 salePrice(const GiftVO& catalogued, double currencyMultiple);

} // namespace GiftCatalogue

} // namespace cardora
