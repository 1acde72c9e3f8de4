#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class ItemBase;

/// Makes the sit-and-go hall's tier items by class name.
class IItemFactory {
public:
    virtual ~IItemFactory() = default;

    [[nodiscard]] virtual Ref<ItemBase> ProductItem(const QString& className) = 0;
};

} // namespace cardora
