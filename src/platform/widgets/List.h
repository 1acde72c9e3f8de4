#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "platform/widgets/ListBase.h"

namespace cardora {

/// Shows a sequence of items through reused rows:
///
///     _list = add<List<ChatRecord>>(rowsOf<ChatRecordItemRender>);
///     _list->setItems(history);
template <class Item>
class List : public ListBase {
public:
    using Items = std::vector<Item>;
    using RendererFactory = std::function<Ref<ItemRenderer<Item>>()>;

    explicit List(RendererFactory factory) : _factory(std::move(factory)) {}

    [[nodiscard]] const Items& items() const { return *_items; }
    [[nodiscard]] int itemCount() const override { return static_cast<int>(_items->size()); }

    /// Shares the sequence, so that its owner can change it in place and `refresh`. Giving the same one again
    /// refreshes; null is an empty one.
    void setItems(const Ref<const Items>& items) {
        if (items == _items)
            return refresh();
        _items = items ? items : make<const Items>();
        reset();
    }

    void setItems(Items items) { setItems(make<const Items>(std::move(items))); }
    void clear() { setItems(Items()); }

protected:
    [[nodiscard]] Ref<ItemRendererBase> createRenderer() const override { return _factory(); }

    void giveItem(ItemRendererBase& renderer, int index) const override {
        static_cast<ItemRenderer<Item>&>(renderer).setData((*_items)[index]);
    }

private:
    RendererFactory _factory;
    Ref<const Items> _items = make<const Items>();
};

/// The factory of rows that need no arguments.
template <class Renderer>
inline constexpr auto rowsOf = [] { return make<Renderer>(); };

} // namespace cardora
