#pragma once

#include "domain/Lists.h"
#include "framework/service/IService.h"
#include "platform/core/Callback.h"

namespace cardora {

class Xml;
struct ProductVO;

/// How the store sells the products of its pay configuration. The edition chooses the service; the store
/// finds it through the `ServiceLocator` and never makes one itself.
class IPurchaseService : public IService {
public:
    using Products = RecordList<ProductVO>;
    /// Whether it went well, and what to tell the player.
    using PurchaseCompletion = Callback<bool, QString>;

    /// For each configured product, once `fromXML` has read it.
    virtual void postProductConstruct(ProductVO& product, const Xml& element) = 0;

    /// Once the lists are built; `completion` says when they may be shown, possibly much later.
    virtual void postProductConfigLoaded(const Products& chips, const Products& mirruns,
                                         const Products& props, const Products& cards,
                                         const Callback<>& completion) = 0;

    virtual void makePurchase(const Ref<ProductVO>& product, const PurchaseCompletion& completion) = 0;
};

} // namespace cardora
