#pragma once

#include "platform/widgets/LayoutGroup.h"

namespace cardora {

/// A row of symbols, one for each page, with the current page's lit. It takes no touches.
class PageIndicator : public LayoutGroup {
public:
    PageIndicator(QString normalPicture, QString selectedPicture, double gap);

    [[nodiscard]] int pageCount() const { return numChildren(); }
    void setPageCount(int count);

    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

private:
    void showSymbols(int count);

    QString _normalPicture;
    QString _selectedPicture;
    int _selectedIndex = 0;
};

} // namespace cardora
