/*
 * Shows the pages as a row of images, built anew when the page count or the selected index
 * changes. The count is stored nowhere: it is the number of children.
 */
#include "platform/widgets/PageIndicator.h"

#include "platform/display/Image.h"

namespace cardora {

PageIndicator::PageIndicator(QString normalPicture, QString selectedPicture, double gap)
    : LayoutGroup(Layout{.flow = Flow::Horizontal,
                         .gap = gap,
                         .horizontalAlign = Align::Center,
                         .verticalAlign = Align::Center}),
      _normalPicture(std::move(normalPicture)), _selectedPicture(std::move(selectedPicture)) {
    setTouchable(false);
}

void PageIndicator::setPageCount(int count) {
    if (count != pageCount())
        showSymbols(count);
}

void PageIndicator::setSelectedIndex(int index) {
    // An index beyond the row is kept and lights nothing, until a larger page count takes it in.
    // The count is read before showSymbols empties the row.
    if (std::exchange(_selectedIndex, index) != index)
        showSymbols(pageCount());
}

void PageIndicator::showSymbols(int count) {
    removeChildren();
    for (int page = 0; page < count; ++page)
        add<Image>(page == _selectedIndex ? _selectedPicture : _normalPicture);
}

} // namespace cardora
