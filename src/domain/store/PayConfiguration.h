#pragma once

#include "domain/Lists.h"

#include <functional>

namespace cardora {

class Xml;
struct ProductVO;

/// The products that the pay configuration lists, by group, each group in the document's order. A group may
/// be missing or repeated; an element without a usable id is left out.
struct PayConfiguration {
    /// Called for each product once it has read its element, group by group: props, chips, currency, cards.
    using Built = std::function<void(ProductVO& product, const Xml& element)>;

    [[nodiscard]] static PayConfiguration parse(const Xml& root, const Built& built = {});

    /// For "STORE_PRODUCT_LIST_CHIPS", "STORE_PRODUCT_LIST_VX", "STORE_PRODUCT_LIST_PROPS" and
    /// "STORE_PRODUCT_LIST_VIPS".
    RecordList<ProductVO> chips;
    RecordList<ProductVO> mirruns;
    RecordList<ProductVO> props;
    RecordList<ProductVO> cards;
};

} // namespace cardora
