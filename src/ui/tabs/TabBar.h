#pragma once

#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Button;
struct TextFormat;

/// What the tab bars share: a row of equally wide tabs over a strip, and a selector that slides beneath them.
class TabBar : public Control {
public:
    /// Dispatched on the bar, with the new index, when a change is complete.
    static constexpr Event<int> TAB_CHANGE{"TAB_CHANGE"};
    static constexpr int NO_TAB = -1;

    [[nodiscard]] int tabSelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] int buttonNum() const { return int(_tabs.size()); }

protected:
    /// The selector rests in `firstTab`, which is in screen pixels like the `step` from one tab to the next.
    void addStrip(const Ref<DisplayObject>& background, const Ref<DisplayObject>& selector,
                  const QRectF& firstTab, double step);
    void addTabs(const QStringList& texts, const TextFormat& format);
    [[nodiscard]] bool hasTab(int index) const { return index >= 0 && index < buttonNum(); }

    /// Either drops a running slide, which then never arrives. A slide in whole pixels keeps the selector's
    /// edges sharp on its way.
    void placeSelector(int index);
    void slideSelector(int index, Duration duration, const Callback<>& onArrival, bool inWholePixels = false);

    virtual void onTabTapped(int index) = 0;

    int _selectedIndex = NO_TAB;
    Ref<DisplayObject> _background;
    std::vector<Ref<Button>> _tabs;

private:
    [[nodiscard]] double leftOf(int index) const;

    Ref<DisplayObject> _selector;
    QRectF _firstTab;
    double _step = 0;
};

} // namespace cardora
