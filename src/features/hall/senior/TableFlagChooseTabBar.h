#pragma once

#include "platform/display/Sprite.h"

#include <QStringList>

namespace cardora {

class Button;

/// A column of table filters, which dispatches `TabBar::TAB_CHANGE`. The first looks chosen from the start.
class TableFlagChooseTabBar : public Sprite {
public:
    /// The size of a button, in screen pixels.
    TableFlagChooseTabBar(double textW, double textH, const QStringList& textArray);

    [[nodiscard]] int tabSelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] int buttonNum() const { return int(_buttons.size()); }

    /// Ignored for the selected button and for one without a label.
    void gotoTab(int idx, bool isDispatchEVT = true);

private:
    void addButton(const QString& text, const QRectF& place);
    void mark(int chosen);

    int _selectedIndex = -1;
    std::vector<Ref<Button>> _buttons;
};

} // namespace cardora
