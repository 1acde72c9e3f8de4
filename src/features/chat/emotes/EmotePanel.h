#pragma once

#include "platform/display/Sprite.h"
#include "platform/widgets/ToggleGroup.h"

namespace cardora {

class PageIndicator;
class ScrollContainer;
namespace Emotes {
struct Set;
}

/// The chat pop-up's emotes: a tab for each set, whose buttons lie on pages side by side.
class EmotePanel : public Sprite {
public:
    explicit EmotePanel(QSizeF size);

private:
    enum Tab { FREE, VIP, VIP_BEAR };

    [[nodiscard]] static bool hasPages(int tab) { return tab != VIP_BEAR; }

    void addSheet(QSizeF size, bool paged);
    void addTab(const QString& icon, const QRectF& strip);
    void fill(Tab tab, const Emotes::Set& set);
    void loadBear();
    void showTab(int tab);
    void showPage();

    ToggleGroup _tabs;
    std::vector<Ref<ScrollContainer>> _sheets;
    Ref<PageIndicator> _pages;
};

} // namespace cardora
