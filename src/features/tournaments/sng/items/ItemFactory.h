#pragma once

#include "features/tournaments/sng/items/IItemFactory.h"
#include "platform/core/Owner.h"

#include <map>

namespace cardora {

class VXAnimation;

/// Makes the tier items, keeps the last of each name, and moves the mark of the recommended tier among them
/// with its glint.
class ItemFactory : public IItemFactory, public Owner {
public:
    /// A name that is none of the four tiers' is a programming error.
    [[nodiscard]] Ref<ItemBase> ProductItem(const QString& className) override;

    void setMark(const QString& className);
    /// No tier is marked, and the glint is gone.
    void clearMark();

    /// Stops the glint; the next mark plays it again.
    void disposeItems();

private:
    std::map<QString, Ref<ItemBase>> _items;
    Ref<VXAnimation> _glint;
};

} // namespace cardora
