#pragma once

#include "ui/tabs/TabBar.h"

namespace cardora {

/// A tab bar on which nothing is chosen until its owner or the player chooses. Its index changes when a slide
/// starts. Owners listen for `TAB_CHANGE` before their first `gotoTab`.
class SteerableTabBar : public TabBar {
public:
    /// Builds the tabs; once for a bar, and only for one that was made without texts.
    virtual void setBtnText(const QStringList& textArr) = 0;

    /// Ignored for the selected tab, a tab without a label and an index outside the tabs.
    /// Off the stage the change is complete at once.
    void gotoTab(int idx);

protected:
    virtual void styleTab(Button& tab, bool isChosen) const = 0;
    void onTabTapped(int index) override;

private:
    void arriveAt(int index);
};

} // namespace cardora
