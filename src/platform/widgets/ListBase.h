#pragma once

#include "platform/widgets/Layout.h"
#include "platform/widgets/Scroller.h"

#include <map>

namespace cardora {

class ItemRendererBase;

/// All of a `List` that does not depend on its items' type. Only the items in view have rows.
class ListBase : public Scroller {
public:
    static constexpr int NONE = -1;

    ~ListBase() override;

    Signal<int> selectionChanged;

    /// A row has come into view with its item.
    Signal<ItemRendererBase*> rowAdded;

    /// Unless set, rows stand one below the other and are as wide as the list.
    void setLayout(const Layout& layout);

    /// Gives every row this size. Otherwise all are taken to be as large as the first.
    void setItemSize(QSizeF size);

    /// Measures each row, and follows one that changes its size.
    void setVariableItemSize(bool variable);

    [[nodiscard]] virtual int itemCount() const = 0;

    /// To be called after the items were changed in place. The scroll position is kept.
    void refresh();

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    /// Brings an item to the start of the view, as far as the list scrolls.
    void scrollToIndex(int index, Duration duration = {});

    /// Null while that item is out of view.
    [[nodiscard]] Ref<ItemRendererBase> rendererAt(int index) const;

protected:
    ListBase();

    [[nodiscard]] virtual Ref<ItemRendererBase> createRenderer() const = 0;
    virtual void giveItem(ItemRendererBase& renderer, int index) const = 0;

    /// For a new sequence of items: forgets the selection and the measures.
    void reset();

    [[nodiscard]] QSizeF layOutContent(QSizeF view) override;
    void showContent(const QRectF& view) override;

private:
    using Row = Ref<ItemRendererBase>;

    [[nodiscard]] Row spareRow();
    void bind(ItemRendererBase& row, int index);
    void measureItems();
    [[nodiscard]] QSizeF measure(int index);
    void addRow(int index);
    void removeRow(int index);
    void onRowResized();

    Layout _layout{.horizontalAlign = Align::Stretch};
    std::optional<QSizeF> _itemSize;
    bool _variableItemSize = false;
    int _selectedIndex = NONE;

    std::vector<QSizeF> _sizes;
    std::vector<QRectF> _places;
    std::map<int, Row> _rows;
    std::vector<Row> _spareRows;

    /// Rows change their size as they take an item, which is no reason to lay out again.
    bool _binding = false;
};

} // namespace cardora
