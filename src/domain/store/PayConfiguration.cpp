/*
 * Walks the configuration document once per group and collects its products. The template argument
 * of `readGroups` fixes the class of each record, and with it which `fromXML` runs.
 */
#include "domain/store/PayConfiguration.h"

#include "domain/store/ProductVO.h"
#include "platform/core/Xml.h"

namespace cardora {

namespace {

template <class Product>
void readGroups(const Xml& root, const char* group, const char* item, RecordList<ProductVO>& products,
                const PayConfiguration::Built& built) {
    for (const Xml& groupElement : root.children(group)) {
        for (const Xml& element : groupElement.children(item)) {
            // Checked before the record is made, so a skipped element never reaches the callback.
            if (!ProductVO::isUsableId(element.child("id").text()))
                continue;
            const auto product = make<Product>();
            product->fromXML(element);
            // Runs after the fields are read and before the record joins its list, so the callback
            // may still adjust the product, but won't find it there yet.
            if (built)
                built(*product, element);
            products.push_back(product);
        }
    }
}

} // namespace

PayConfiguration PayConfiguration::parse(const Xml& root, const Built& built) {
    PayConfiguration configuration;
    readGroups<PropsProductVO>(root, "props", "prop", configuration.props, built);
    readGroups<ChipsProductVO>(root, "chips", "chip", configuration.chips, built);
    readGroups<MirrunProductVO>(root, "mirruns", "mirrun", configuration.mirruns, built);
    // Cards share the props class, so their descriptions are split into lines too.
    readGroups<PropsProductVO>(root, "cards", "card", configuration.cards, built);
    return configuration;
}

} // namespace cardora
