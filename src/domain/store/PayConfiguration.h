#pragma once

#include "domain/Lists.h"

namespace cardora {

class Xml;
struct ProductVO;

/// The products that the pay configuration lists, by group, each group in the document's order. A group may
/// be missing or repeated; an element without a usable id is left out.
struct PayConfiguration {
    [[nodiscard]] static PayConfiguration parse(const Xml& root);

    /// For "STORE_PRODUCT_LIST_CHIPS", "STORE_PRODUCT_LIST_VX", "STORE_PRODUCT_LIST_PROPS" and
    /// "STORE_PRODUCT_LIST_VIPS".
    RecordList<ProductVO> chips;
    RecordList<ProductVO> mirruns;
    RecordList<ProductVO> props;
    RecordList<ProductVO> cards;
};

} // namespace cardora
