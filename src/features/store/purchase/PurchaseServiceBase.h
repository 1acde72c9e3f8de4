#pragma once

#include "features/store/purchase/IPurchaseService.h"

namespace cardora {

/// What a purchase service does unless it says otherwise: nothing for each product, and the lists shown at
/// once.
class PurchaseServiceBase : public IPurchaseService {
public:
    void postProductConstruct(ProductVO&, const Xml&) override {}
    void postProductConfigLoaded(const Products&, const Products&, const Products&, const Products&,
                                 const Callback<>& completion) override {
        completion();
    }
};

} // namespace cardora
