#include "domain/store/PayConfiguration.h"

#include "domain/store/ProductVO.h"
#include "platform/core/Xml.h"

namespace cardora {

namespace {

template <class Product>
void readGroups(const Xml& root, const char* group, const char* item, RecordList<ProductVO>& products) {
    for (const Xml& groupElement : root.children(group)) {
        for (const Xml& element : groupElement.children(item)) {
            if (!ProductVO::isUsableId(element.child("id").text()))
                continue;
            const auto product = make<Product>();
            product->fromXML(element);
            products.push_back(product);
        }
    }
}

} // namespace

PayConfiguration PayConfiguration::parse(const Xml& root) {
    PayConfiguration configuration;
    readGroups<ChipsProductVO>(root, "chips", "chip", configuration.chips);
    readGroups<MirrunProductVO>(root, "mirruns", "mirrun", configuration.mirruns);
    readGroups<PropsProductVO>(root, "props", "prop", configuration.props);
    readGroups<PropsProductVO>(root, "cards", "card", configuration.cards);
    return configuration;
}

} // namespace cardora
