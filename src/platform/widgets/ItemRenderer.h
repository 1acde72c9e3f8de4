#pragma once

#include "platform/widgets/Widget.h"

namespace cardora {

class ListBase;

/// What a list knows of its rows, whatever their items. A row takes touches all over its area.
class ItemRendererBase : public Widget {
public:
    [[nodiscard]] int index() const { return _index; }

    /// Null outside a list.
    [[nodiscard]] ListBase* owner() const;

    [[nodiscard]] bool isSelected() const { return _selected; }

    /// Selects this row in its list, in place of any other.
    void setSelected(bool selected);

    /// The size that it was given or has reported; a side without either reaches as far as its children.
    [[nodiscard]] QRectF localBounds() const override;

protected:
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    friend class ListBase;

    OwnerToken _ownerToken;
    ListBase* _owner = nullptr;
    int _index = -1;
    bool _selected = false;
};

/// A row of a `List`. It builds itself in `initialize` and shows `data()` in `draw`.
/// Rows are reused as the list scrolls, so they keep nothing from one item to the next.
template <class Item>
class ItemRenderer : public ItemRendererBase {
public:
    [[nodiscard]] const Item& data() const { return _data; }

    void setData(const Item& data) {
        _data = data;
        invalidate(Invalid::Data);
    }

private:
    Item _data{};
};

} // namespace cardora
